// Every number text the form reads or writes shows in full in its field:
// drawn where the field draws it, the text lies inside the field's contents
// rectangle (the inside of its border) and is not scrolled. The test
// program also runs with QT_SCALE_FACTOR=2.
#include <memory>

#include <QImage>
#include <QStyleOptionFrame>

#include "tests/app/MainWindowFixture.h"

namespace {

struct FieldTexts {
  int Id;
  std::vector<const char*> Texts;
};

const std::vector<FieldTexts> kFields = {
    {id_n, {"99999", "88888", "00000", "12345", "-9999", "+9999"}},
    {id_Npop, {"99999", "88888", "00000"}},
    {id_k, {"99999", "88888", "00000"}},
    {id_p, {"0.00000", "1.00000", "-0.0000", "0.99999", ".123456", "0.88888", "+0.5000"}},
};

QImage Render(QWidget* Widget) {
  return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of Image that differ from Empty (the same widget without
// text) inside Area; every other pixel black.
QImage TextPixels(const QImage& Image, const QImage& Empty, const QRect& Area) {
  QImage text(Area.size(), QImage::Format_RGB32);
  text.fill(Qt::black);
  for (int y = 0; y < Area.height(); ++y)
    for (int x = 0; x < Area.width(); ++x) {
      const QRgb pixel = Image.pixel(Area.x() + x, Area.y() + y);
      if (pixel != Empty.pixel(Area.x() + x, Area.y() + y)) text.setPixel(x, y, pixel);
    }
  return text;
}

// The first and last columns (in device pixels) where the images differ.
std::pair<int, int> DifferingColumns(const QImage& A, const QImage& B) {
  int first = -1, last = -1;
  for (int x = 0; x < A.width(); ++x)
    for (int y = 0; y < A.height(); ++y)
      if (A.pixel(x, y) != B.pixel(x, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

QRect ContentsRect(QLineEdit* Edit) {
  QStyleOptionFrame option;
  option.initFrom(Edit);
  option.lineWidth = Edit->hasFrame()
                         ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Edit)
                         : 0;
  return Edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit);
}

// A field like Edit, but wide enough for anything, to see where the text
// is drawn when nothing limits it.
std::unique_ptr<QLineEdit> WideTwin(QLineEdit* Edit) {
  auto twin = std::make_unique<QLineEdit>();
  twin->setFont(Edit->font());
  twin->setFrame(Edit->hasFrame());
  twin->setAlignment(Edit->alignment());
  twin->setTextMargins(Edit->textMargins());
  twin->resize(Edit->width() + 200, Edit->height());
  return twin;
}

TEST_F(MainWindowTest, EveryNumberTextShowsInFullInItsField) {
  // No focus: no cursor blinking in the pictures.
  Button(id_Bereken)->setFocus();
  for (const FieldTexts& field : kFields) {
    QLineEdit* edit = Edit(field.Id);
    ASSERT_NE(edit, nullptr);
    const qreal ratio = edit->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
      EXPECT_EQ(ratio, 2.0);
    }
    const QRect contents = ContentsRect(edit);
    std::unique_ptr<QLineEdit> twin = WideTwin(edit);
    edit->clear();
    const QImage emptyField = Render(edit);
    const QImage emptyTwin = Render(twin.get());
    const QRect area(contents.topLeft() * ratio, contents.size() * ratio);
    for (const char* text : field.Texts) {
      SCOPED_TRACE(testing::Message()
                   << "field " << field.Id << " '" << text << "' scale " << ratio);
      // As after typing it: the cursor after the last character.
      edit->setText(QString::fromLatin1(text));
      edit->end(false);
      twin->setText(edit->text());
      twin->end(false);
      const QImage shown = Render(edit);
      const QImage free = Render(twin.get());

      // Where the text's pixels lie when nothing limits them.
      const auto [first, last] = DifferingColumns(free, emptyTwin);
      ASSERT_GE(first, 0);
      EXPECT_GE(first, area.left()) << "the text starts on the border";
      EXPECT_LE(last, area.right()) << "the text ends on or past the border";
      // The field draws them at the same place: nothing scrolled or cut.
      EXPECT_TRUE(TextPixels(shown, emptyField, area) == TextPixels(free, emptyTwin, area))
          << "the field shifts or cuts the text";
    }
    SaveScreenshot(edit, QStringLiteral("field-%1-scale%2").arg(field.Id).arg(ratio));
  }
}

}  // namespace
