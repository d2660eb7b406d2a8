#include "run_helpers.h"

namespace kulomir::test {

TSimState InitialState(const RunParameters& p) {
    TSimState s;
    ResetState(s, p.v1, p.v2, p.m1, p.m2);
    s.r1 = RadiusForMass(p.m1);
    s.r2 = RadiusForMass(p.m2);
    SetRestitution(s, p.restitutionIndex);
    return s;
}

} // namespace kulomir::test
