// The main window with "Pomiary" opened from its menu, for the tests of
// "Pomiary": the two windows and the controls of either by name.
#pragma once

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "form1_controls.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class PomiaryWindow : public ::testing::Test {
  protected:
    PomiaryWindow() {
        ui.Pomiary1->trigger();
        pomiary = form->Form4();
    }
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    TForm4* pomiary = nullptr;

    // A control of "Pomiary" by its object name.
    template <typename T> T* Child(const char* name) const {
        T* child = pomiary->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
};
