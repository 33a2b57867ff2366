// The CSV row reader on the cases that break naive readers, and cells
// written by AppendCsvCell reading back unchanged.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/kvt-calc/Batch.h"
#include "tools/kvt-calc/CsvRow.h"
#include "tools/kvt-calc/CsvWrite.h"

namespace {

using namespace std::string_literals;

struct Row {
  std::vector<std::string> cells;
  bool malformed = false;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << (r.malformed ? "malformed" : "ok") << " [";
  for (const auto& c : r.cells) *os << '<' << c << '>';
  *os << ']';
}

std::vector<Row> ReadAll(const std::string& text, std::size_t maxBytes = C_MaxCsvRowBytes) {
  std::istringstream in(text);
  std::vector<Row> rows;
  CsvRow row;
  while (ReadCsvRow(in, row, maxBytes)) rows.push_back({row.Cells, row.Malformed});
  EXPECT_TRUE(row.Cells.empty());
  return rows;
}

struct ReadCase {
  const char* name;
  std::string input;
  std::vector<Row> rows;
};

const ReadCase kReadCases[] = {
    {"EmptyInput", "", {}},
    {"TrailingNewline", "a,b\n", {{{"a", "b"}}}},
    {"NoTrailingNewline", "a,b\nc", {{{"a", "b"}}, {{"c"}}}},
    {"CrLf", "a,b\r\nc\r\n", {{{"a", "b"}}, {{"c"}}}},
    {"LoneCr", "a\rb\n", {{{"a"}}, {{"b"}}}},
    {"EmptyLine", "\n\n", {{{""}}, {{""}}}},
    {"EmptyCells", ",,\n", {{{"", "", ""}}}},
    {"QuotedSeparatorAndQuote", "\"a,b\",\"c\"\"d\"\n", {{{"a,b", "c\"d"}}}},
    {"QuotedLineEnds", "\"x\r\ny\nz\",w\n", {{{"x\r\ny\nz", "w"}}}},
    {"QuotedEmpty", "\"\",\"\"\r\n", {{{"", ""}}}},
    {"DoubledQuoteAtEnd", "\"a\"\"\"", {{{"a\""}}}},
    {"NulByte", "a\0b,c"s, {{{"a\0b"s, "c"}}}},
    {"HighBytes", "\xff\xfe,\x80\n", {{{"\xff\xfe", "\x80"}}}},
    {"QuoteInUnquotedCell", "a\"b,c\n", {{{"a\"b", "c"}, true}}},
    {"TextAfterClosingQuote", "\"a\"b,c\nd\n", {{{"ab", "c"}, true}, {{"d"}}}},
    {"UnterminatedQuote", "x,\"abc\n", {{{"x", "abc\n"}, true}}},
    {"MalformedRowDoesNotSpill", "\"a\"x\nb\n", {{{"ax"}, true}, {{"b"}}}},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, Rows) { EXPECT_EQ(ReadAll(GetParam().input), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(Cases, CsvReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the limit the record is cut and marked, and the rest of it, quoted
// line ends included, is skipped up to its end.
TEST(CsvReadLimit, LongRecordIsCutAndSkipped) {
  EXPECT_EQ(ReadAll("abcdef,g\nh\n", 4), (std::vector<Row>{{{"abcd"}, true}, {{"h"}}}));
  EXPECT_EQ(ReadAll(",,,,,,\nh\n", 3), (std::vector<Row>{{{"", "", "", ""}, true}, {{"h"}}}));
  EXPECT_EQ(ReadAll("\"ab\ncd\"\nh\n", 2), (std::vector<Row>{{{"ab"}, true}, {{"h"}}}));
}

TEST(CsvWrite, EveryCellReadsBack) {
  const std::vector<std::string> cells = {"",     "plain",  " lead", "trail ", "a,b",     "\"",
                                          "q\"q", "x\r\ny", "\n",    "\r",     "0.58810", "a\0b"s};
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) line.push_back(',');
    AppendCsvCell(line, cells[i]);
  }
  EXPECT_EQ(ReadAll(line + "\n"), (std::vector<Row>{{cells}}));
}

// With ';' between the cells, as spreadsheets write where the comma is the
// decimal sign, a comma is just text.
TEST(CsvSemicolon, ReadsAndWritesItsOwnSeparator) {
  std::istringstream in("0,5;\"a;b\";\"c,d\"\r\n;\n");
  CsvRow row;
  ASSERT_TRUE(ReadCsvRow(in, row, C_MaxCsvRowBytes, ';'));
  EXPECT_EQ(row.Cells, (std::vector<std::string>{"0,5", "a;b", "c,d"}));
  EXPECT_FALSE(row.Malformed);
  ASSERT_TRUE(ReadCsvRow(in, row, C_MaxCsvRowBytes, ';'));
  EXPECT_EQ(row.Cells, (std::vector<std::string>{"", ""}));

  std::string line;
  for (const char* cell : {"0,5", "a;b", "q\"q"}) {
    AppendCsvCell(line, cell, ';');
    line.push_back(';');
  }
  EXPECT_EQ(line, "0,5;\"a;b\";\"q\"\"q\";");
}

TEST(CsvWrite, PlainCellsStayUnquoted) {
  std::string line;
  AppendCsvCell(line, "n ongeldig");
  EXPECT_EQ(line, "n ongeldig");
}

}  // namespace

namespace {

// Gives its text a byte at a time and then fails as a read from a broken
// disk does: the library's file buffer throws there.
class FailingSource : public std::streambuf {
 public:
  explicit FailingSource(std::string Text) : text_(std::move(Text)) {}

 protected:
  int_type underflow() override {
    if (at_ == text_.size()) throw std::ios_base::failure("read error");
    setg(&text_[at_], &text_[at_], &text_[at_] + 1);
    ++at_;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

// The rows read before the failure are all out, whole; the record it cut
// is dropped and the batch ends with the status for a failed read.
TEST(RunBatchReadError, RowsBeforeTheFailureStayWhole) {
  FailingSource source("n,k,p\n20,10,0.5\n20,3,0.5\n20,1");
  std::istream in(&source);
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch(in, out, err), 74);
  EXPECT_EQ(out.str(), "n,k,p,P,P_precies,methode_gebruikt,fout\n"
                       "20,10,0.5,0.17620,1.76197052001953125000e-01,binomiaal-formule,\n"
                       "20,3,0.5,0.00109,1.08718872070312500000e-03,binomiaal-formule,\n");
  EXPECT_EQ(err.str(), "");

  FailingSource inHeader("n,k");
  std::istream header(&inHeader);
  EXPECT_EQ(RunBatch(header, out, err), 74);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
