#include "tools/kvt-calc/CsvRow.h"

namespace {

using Traits = std::istream::traits_type;

// Collects the cells of one record within the byte limit.
class RowBuilder {
 public:
  // Row starts empty; the record has at least one cell.
  RowBuilder(CsvRow& Row, std::size_t MaxBytes) : row_(Row), left_(MaxBytes) {
    row_.Cells.emplace_back();
  }
  void Add(char c) {
    if (Take()) row_.Cells.back().push_back(c);
  }
  void NextCell() {
    if (Take()) row_.Cells.emplace_back();
  }
  void Fail() { row_.Malformed = true; }

 private:
  bool Take() {
    if (left_ == 0) {
      row_.Malformed = true;
      return false;
    }
    --left_;
    return true;
  }
  CsvRow& row_;
  std::size_t left_;
};

}  // namespace

bool ReadCsvRow(std::istream& In, CsvRow& Row, std::size_t MaxBytes) {
  std::streambuf* sb = In.rdbuf();
  Row.Cells.clear();
  Row.Malformed = false;
  if (!sb || Traits::eq_int_type(sb->sgetc(), Traits::eof())) {
    In.setstate(std::ios::eofbit);
    return false;
  }

  RowBuilder row(Row, MaxBytes);
  enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };
  State state = State::CellStart;
  for (;;) {
    const Traits::int_type ci = sb->sbumpc();
    if (Traits::eq_int_type(ci, Traits::eof())) {
      In.setstate(std::ios::eofbit);
      if (state == State::Quoted) row.Fail();
      return true;
    }
    const char c = Traits::to_char_type(ci);

    if (state == State::Quoted) {
      if (c == '"')
        state = State::QuoteInQuoted;
      else
        row.Add(c);
      continue;
    }
    if (state == State::QuoteInQuoted) {
      if (c == '"') {
        row.Add('"');
        state = State::Quoted;
        continue;
      }
      state = State::AfterQuoted;
    }

    if (c == '\n') return true;
    if (c == '\r') {
      if (Traits::eq_int_type(sb->sgetc(), Traits::to_int_type('\n'))) sb->sbumpc();
      return true;
    }
    if (c == ',') {
      row.NextCell();
      state = State::CellStart;
      continue;
    }
    switch (state) {
      case State::CellStart:
        if (c == '"') {
          state = State::Quoted;
        } else {
          row.Add(c);
          state = State::Unquoted;
        }
        break;
      case State::Unquoted:
        if (c == '"') row.Fail();
        row.Add(c);
        break;
      default:  // AfterQuoted: nothing may follow the closing quote
        row.Fail();
        row.Add(c);
        break;
    }
  }
}
