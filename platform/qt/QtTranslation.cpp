/*
 * Installs the translator only after the qtbase_nl catalogue has loaded, so a failed load leaves
 * the application's translators as they were.
 */
#include "platform/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtDutch(QTranslator& Translator, const QString& Dir) {
  const QString dir = Dir.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : Dir;
  return Translator.load(QStringLiteral("qtbase_nl"), dir) &&
         QCoreApplication::installTranslator(&Translator);
}
