/*
 * Shows a window, creating it first when HWindow is empty; a failed creation returns without
 * showing.
 */
#include "app/ToonVenster.h"

#include "platform/TApplication.h"
#include "platform/TWindow.h"

void ToonVenster(TWindow& Venster) {
  if (!Venster.HWindow) {
    Venster.Status = 0;
    if (!Venster.Create()) {
      if (Application) Application->Error(Venster.Status);
      return;
    }
  }
  Venster.Show(sw_ShowNormal);
}
