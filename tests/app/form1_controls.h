// The main window's controls as a test reaches them: by their object names
// in the form, the names the handlers are written against (suwakv1, cbox1,
// wykres1, StaticText1, Start1, ...). The form itself stays private to the
// window; a control renamed or lost in the form fails here, by name.
#pragma once

#include "app/circle_shape.h"
#include "app/picture_box.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

class Form1Controls {
  public:
    explicit Form1Controls(const QWidget* form) : form_(form) {}

    template <typename T> T* Find(const char* name) const {
        T* child = form_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << "no control " << name << " of that class in the main window";
        return child;
    }

  private:
    const QWidget* form_;

  public:
    QSlider* suwakv1 = Find<QSlider>("suwakv1");
    QSlider* suwakv2 = Find<QSlider>("suwakv2");
    QSlider* suwakm1 = Find<QSlider>("suwakm1");
    QSlider* suwakm2 = Find<QSlider>("suwakm2");
    QComboBox* cbox1 = Find<QComboBox>("cbox1");
    kulomir::PictureBox* wykres1 = Find<kulomir::PictureBox>("wykres1");
    kulomir::CircleShape* Shape1 = Find<kulomir::CircleShape>("Shape1");
    kulomir::CircleShape* Shape2 = Find<kulomir::CircleShape>("Shape2");
    QLabel* StaticText1 = Find<QLabel>("StaticText1");
    QLabel* mowa1 = Find<QLabel>("mowa1");
    QLabel* Label1 = Find<QLabel>("Label1");
    QLabel* Label2 = Find<QLabel>("Label2");
    QLabel* Label3 = Find<QLabel>("Label3");
    QLabel* Label4 = Find<QLabel>("Label4");
    QLabel* Label5 = Find<QLabel>("Label5");
    QLabel* Label6 = Find<QLabel>("Label6");
    QLabel* Label7 = Find<QLabel>("Label7");
    QLabel* Label8 = Find<QLabel>("Label8");
    QLabel* opis1 = Find<QLabel>("opis1");
    QLabel* opis2 = Find<QLabel>("opis2");
    QLabel* opis3 = Find<QLabel>("opis3");
    QFrame* Bevel1 = Find<QFrame>("Bevel1");
    QFrame* Bevel2 = Find<QFrame>("Bevel2");
    QFrame* Bevel3 = Find<QFrame>("Bevel3");
    QMenu* Pomoc1 = Find<QMenu>("Pomoc1");
    QAction* Start1 = Find<QAction>("Start1");
    QAction* Stop11 = Find<QAction>("Stop11");
    QAction* Wyczysc1 = Find<QAction>("Wyczysc1");
    QAction* Koniec1 = Find<QAction>("Koniec1");
    QAction* Pomiary1 = Find<QAction>("Pomiary1");
    QAction* Opisprogramu1 = Find<QAction>("Opisprogramu1");
    QAction* Oprogramie1 = Find<QAction>("Oprogramie1");
};
