// The windows' interface, each part said once: the user's commands and the
// fields of what the windows show. Each list below is the one place a
// command or a field is named; the model's command dispatch, the views'
// structures and what crosses to the page (its share's layout, its
// bindings) are made from these lists, so that they cannot drift apart.
//
// A command: X(handler, argument), the handler's name as the model has it
// and what the command carries: None, a Position (a track bar's position,
// a box's entry) or a Switch (a check box's new state).
//
// A field: X(kind, type, name, initial value), where the kind says how it
// crosses to a face: a Word (a whole number, a flag, a text's id), a
// Double, a Text, a Part (a structure with fields of its own) or Parts (an
// array of them).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace kulomir {

// "Co się stanie?" in "Pomiary": the mode on or off, the level (entry 0 for
// level 1, 1 for level 2), level 1's direction of each ball (entry 0 "w
// lewo", 1 "stoi", 2 "w prawo") and "dalej razem", level 2's velocities
// (in hundredths of j.v. as the core read them from the boxes,
// GuessHundredths; kNoGuess for a text that is no number), the answer,
// and the next case of a series.
#define KULOMIR_PREDICTION_COMMANDS(X)                                                                                 \
    X(przewiduj1Click, Switch)                                                                                         \
    X(poziom1Change, Position)                                                                                         \
    X(kierunek1Change, Position)                                                                                       \
    X(kierunek2Change, Position)                                                                                       \
    X(razem1Click, Switch)                                                                                             \
    X(predv1Change, Position)                                                                                          \
    X(predv2Change, Position)                                                                                          \
    X(odpowiedz1Click, None)                                                                                           \
    X(dalej1Click, None)

// Every command of the main window and of "Pomiary", the time line's
// cursor among them (klatkaWstecz1Click to wiersz1Click, in window_model.h)
// the graph's quantity (wielkosc1Change), the picture's arrows
// (strzalki1Change) and its frame of reference (ukladSrodkaMasy1Click),
// the events said in words
// (slowa1Click), the whole state said on demand (Opisz1Click), the knocks
// of the events (dzwiek1Click) and the size of a saved picture
// (druk1Click).
#define KULOMIR_COMMANDS(X)                                                                                            \
    X(suwakv1Change, Position)                                                                                         \
    X(suwakv2Change, Position)                                                                                         \
    X(suwakm1Change, Position)                                                                                         \
    X(suwakm2Change, Position)                                                                                         \
    X(cbox1Change, Position)                                                                                           \
    X(Timer1Timer, None)                                                                                               \
    X(Start1Click, None)                                                                                               \
    X(Stop11Click, None)                                                                                               \
    X(Wyczysc1Click, None)                                                                                             \
    X(Koniec1Click, None)                                                                                              \
    X(StartStopClick, None)                                                                                            \
    X(tempo1Change, Position)                                                                                          \
    X(Krok1Click, None)                                                                                                \
    X(zatrzymaj1Click, Switch)                                                                                         \
    X(srodek1Click, Switch)                                                                                            \
    X(bezScian1Click, Switch)                                                                                          \
    X(klatkaWstecz1Click, None)                                                                                        \
    X(klatkaDalej1Click, None)                                                                                         \
    X(zdarzenieWstecz1Click, None)                                                                                     \
    X(zdarzenieDalej1Click, None)                                                                                      \
    X(poczatek1Click, None)                                                                                            \
    X(koniecCzasu1Click, None)                                                                                         \
    X(czas1Change, Position)                                                                                           \
    X(wiersz1Click, Position)                                                                                          \
    X(wielkosc1Change, Position)                                                                                       \
    X(strzalki1Change, Position)                                                                                       \
    X(ukladSrodkaMasy1Click, Switch)                                                                                   \
    X(slowa1Click, Switch)                                                                                             \
    X(Opisz1Click, None)                                                                                               \
    X(dzwiek1Click, Switch)                                                                                            \
    X(druk1Click, Switch)                                                                                              \
    X(zakresGif1Change, Position)                                                                                      \
    KULOMIR_PREDICTION_COMMANDS(X)

enum class CommandArgument { None, Position, Switch };

enum class Command : int {
#define KULOMIR_COMMAND_ENUM(name, argument) name,
    KULOMIR_COMMANDS(KULOMIR_COMMAND_ENUM)
#undef KULOMIR_COMMAND_ENUM
};

struct CommandInfo {
    Command command;
    std::string_view name; // the handler's
    CommandArgument argument;
    std::string_view argumentName; // "None", "Position", "Switch"
};

inline constexpr CommandInfo kCommands[] = {
#define KULOMIR_COMMAND_INFO(name, argument) {Command::name, #name, CommandArgument::argument, #argument},
    KULOMIR_COMMANDS(KULOMIR_COMMAND_INFO)
#undef KULOMIR_COMMAND_INFO
};

enum class FieldKind { Word, Double, Text, Part, Parts };

// A view's members, from its list.
#define KULOMIR_DECLARE_FIELD(kind, type, name, initial) type name = initial;

// The view's fields for those that walk them: each as its kind (a type,
// std::integral_constant, so that a walk can choose by it at compile time),
// its name and its member.
#define KULOMIR_FIELD_VISIT(kind, type, name, initial)                                                                 \
    visit(std::integral_constant<FieldKind, FieldKind::kind>{}, std::string_view(#name), &Self::name);
#define KULOMIR_FIELD_COUNT(kind, type, name, initial) +1

// Inside a view's structure: its members from `LIST`, and the static
// Fields(visit) that hands each to `visit`, with how many there are.
#define KULOMIR_VIEW_FIELDS(Type, LIST)                                                                                \
    LIST(KULOMIR_DECLARE_FIELD)                                                                                        \
    using Self = Type;                                                                                                 \
    static constexpr std::size_t kFieldCount = 0 LIST(KULOMIR_FIELD_COUNT);                                            \
    template <class Visit> static constexpr void Fields(Visit&& visit) { LIST(KULOMIR_FIELD_VISIT) }

namespace field_count_detail {
struct AnyField {
    template <class T> constexpr operator T() const; // never defined: only asked in unevaluated contexts
};

template <class T, std::size_t... I> constexpr bool InitialisedBy(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyField{})...}; };
}

template <class T, std::size_t N = 0> constexpr std::size_t MemberCount() {
    if constexpr (InitialisedBy<T>(std::make_index_sequence<N + 1>{}))
        return MemberCount<T, N + 1>();
    else
        return N;
}
} // namespace field_count_detail

// A view's members are all in its list: the compiler counts the members of
// the structure and the list's entries, and a member added beside the list
// fails the build.
template <class View> constexpr bool AllFieldsListed() {
    return field_count_detail::MemberCount<View>() == View::kFieldCount;
}

} // namespace kulomir
