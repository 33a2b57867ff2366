// Qt's own texts are Dutch in the running program, whatever the locale;
// without the catalogue Qt stays English and nothing fails.
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>

#include "platform/qt/QtTranslation.h"
#include "tests/platform/QtTestSupport.h"

namespace {

// The texts of an edit's right-click menu, without their shortcuts.
QStringList MenuTexts(QLineEdit& Edit) {
  std::unique_ptr<QMenu> menu(Edit.createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  return texts;
}

TEST(QtTranslation, AnEditsContextMenuIsDutch) {
  QLineEdit edit(QStringLiteral("0.5"));
  EXPECT_EQ(MenuTexts(edit).join('|').toStdString(),
            "&Ongedaan maken|Opnie&uw|Kni&ppen|&Kopiëren|P&lakken|Verwijderen|Alles selecteren");
}

TEST(QtTranslation, WithoutTheCatalogueNothingIsInstalled) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  QTranslator translator;
  EXPECT_FALSE(InstallQtDutch(translator, empty.path()));
  EXPECT_TRUE(translator.isEmpty());
}

}  // namespace
