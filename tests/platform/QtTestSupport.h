// Support for tests that drive real widgets: one Qt window system for the
// whole test program, and acting inside the loop of a modal window.
#pragma once

#include <functional>

#include <QMessageBox>
#include <QWidget>

#include "platform/TResource.h"

// Builds the windows from these resources from now on (the program's own
// at the start of every test).
void UseResources(const TResourceTable& Resources);

// The widget of a window handle, and a dialog's control by id.
QWidget* Widget(HWND Window);
QWidget* DlgItem(HWND Dialog, int Id);

// Runs Action on the next modal window (a message box or a modal dialog)
// from inside its loop; fails the test when none opens within two seconds.
void OnModal(std::function<void(QWidget* Modal)> Action);
// The same for a modal window that must be a message box.
void OnMessageBox(std::function<void(QMessageBox* Box)> Action);

// The modal window that is open now, or null.
QWidget* ActiveModal();

// Shows the window, makes it the active one and waits for that.
void Activate(QWidget* Window);
