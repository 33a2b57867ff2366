/*
 * Gathers the dialog, menu and icon templates into one static table, built on the first call and
 * shared by later ones.
 */
#include "resources/Resources.h"

const TResourceTable& KVTResources() {
  static const TDlgTemplate dialogs[] = {DLG_MAINWIN_Template, DLG_UITLEG_Template,
                                         DLG_GRENS_Template};
  static const TMenuTemplate menus[] = {MNU_MAINWIN_Template};
  static const TIconTemplate icons[] = {ICO_MAINWIN_Template};
  static const TResourceTable table{dialogs, menus, icons};
  return table;
}
