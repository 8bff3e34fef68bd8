// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form2.h"

#include "Descriptions.h"
#include "Form1.h"

Form2::Form2(FormRuntime& runtime)
    : Form(runtime, form2Description),
      Timer2(control<Timer>("Timer2")),
      Text4(control<TextBox>("Text4")),
      Text3(control<TextBox>("Text3")),
      Text2(control<TextBox>("Text2")),
      Timer1(control<Timer>("Timer1")),
      Command2(control<CommandButton>("Command2")),
      Command1(control<CommandButton>("Command1")),
      Line4(control<Line>("Line4")),
      Line3(control<Line>("Line3")),
      Line2(control<Line>("Line2")),
      Line1(control<Line>("Line1")),
      c(control<Image>("c")),
      b(control<Image>("b")),
      a(control<Image>("a")),
      Label1(control<Label>("Label1")),
      pictures_(runtime, *c, *a, *b),
      texts_(runtime, *Text4, *Text2, *Text3)
{
    bindEvents();
}

void Form2::bindEvents()
{
    runtime.onClick(*Command1, [this] { Command1_Click(); });
    runtime.onClick(*Command2, [this] { Command2_Click(); });
    runtime.onTick(*Timer1, [this] { Timer1_Timer(); });
    runtime.onTick(*Timer2, [this] { Timer2_Timer(); });
}

void Form2::Form_Load()
{
    runtime.SetText(*Text4, runtime.GetText(*Text2));
    runtime.SetPicture(*c, runtime.GetPicture(*a));
}

// Back to the exercise window.
void Form2::Command1_Click()
{
    runtime.ShowWindow<Form1>();
    runtime.HideWindow(*this);
}

void Form2::Command2_Click()
{
    runtime.EndProgram();
}

void Form2::Timer1_Timer()
{
    pictures_.step();
}

void Form2::Timer2_Timer()
{
    texts_.step();
}
