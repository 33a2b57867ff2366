// A main window without a window: the transfer moves nothing, so a test
// fills the transfer buffer itself and reads what the methods leave there.
// Message boxes are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/FillDlgBuf.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"

class FormFixture : public ::testing::Test {
 protected:
  T_MainDlgBuf& Buf() { return w.DlgBuf(); }

  // Sets the texts of the four input fields.
  void Type(const std::string& n, const std::string& Npop, const std::string& k,
            const std::string& p) {
    ASSERT_TRUE(FillDlgBuf(Buf(), {.n = n, .Npop = Npop, .k = k, .p = p}));
  }
  T_MainWindow w{nullptr, DLG_MAINWIN};
  TMessageBoxCapture capture;
  std::vector<TShownBox>& boxes = capture.Shown;
};
