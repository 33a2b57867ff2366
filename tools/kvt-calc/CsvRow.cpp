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

// The quoting rules, a byte at a time: which bytes are a cell's text, which
// separate cells, and which break the rules.
class CellReader {
 public:
  CellReader(RowBuilder& Row, char Separator) : row_(Row), separator_(Separator) {}

  // Inside quotes c is the cell's text or a quote; true when taken. The
  // byte after a closing quote is left to the caller.
  bool TakeQuoted(char c) {
    if (state_ == State::Quoted) {
      if (c == '"')
        state_ = State::QuoteInQuoted;
      else
        row_.Add(c);
      return true;
    }
    if (state_ == State::QuoteInQuoted) {
      if (c == '"') {
        row_.Add('"');
        state_ = State::Quoted;
        return true;
      }
      state_ = State::AfterQuoted;
    }
    return false;
  }

  // Outside quotes: a separator, an opening quote or the cell's text.
  void TakeUnquoted(char c) {
    if (c == separator_) {
      row_.NextCell();
      state_ = State::CellStart;
      return;
    }
    switch (state_) {
      case State::CellStart:
        if (c == '"') {
          state_ = State::Quoted;
        } else {
          row_.Add(c);
          state_ = State::Unquoted;
        }
        break;
      case State::Unquoted:
        if (c == '"') row_.Fail();
        row_.Add(c);
        break;
      default:  // AfterQuoted: nothing may follow the closing quote
        row_.Fail();
        row_.Add(c);
        break;
    }
  }

  // A quote still open at the end of input breaks the record.
  void EndOfInput() {
    if (state_ == State::Quoted) row_.Fail();
  }

 private:
  enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };
  RowBuilder& row_;
  const char separator_;
  State state_ = State::CellStart;
};

bool AtEnd(Traits::int_type c) { return Traits::eq_int_type(c, Traits::eof()); }

// LF, CR LF (the LF is read too) or a lone CR.
bool EndsLine(char c, std::streambuf& Sb) {
  if (c == '\n') return true;
  if (c != '\r') return false;
  if (Traits::eq_int_type(Sb.sgetc(), Traits::to_int_type('\n'))) Sb.sbumpc();
  return true;
}

// A stream buffer throws on a failed read (the library's file buffer
// does): the stream goes bad and the record read so far is dropped.
template <class Read>
bool CatchReadError(std::istream& In, Read ReadRecord) {
  try {
    return ReadRecord();
  } catch (...) {
    In.setstate(std::ios::badbit);
    return false;
  }
}

bool ReadRecord(std::istream& In, CsvRow& Row, std::size_t MaxBytes, char Separator) {
  std::streambuf* sb = In.rdbuf();
  Row.Cells.clear();
  Row.Malformed = false;
  if (!sb || AtEnd(sb->sgetc())) {
    In.setstate(std::ios::eofbit);
    return false;
  }

  RowBuilder row(Row, MaxBytes);
  CellReader cells(row, Separator);
  for (;;) {
    const Traits::int_type ci = sb->sbumpc();
    if (AtEnd(ci)) {
      In.setstate(std::ios::eofbit);
      cells.EndOfInput();
      return true;
    }
    const char c = Traits::to_char_type(ci);
    if (cells.TakeQuoted(c)) continue;
    if (EndsLine(c, *sb)) return true;
    cells.TakeUnquoted(c);
  }
}

bool ReadLine(std::istream& In, std::string& Line, bool& Cut, std::size_t MaxBytes) {
  std::streambuf* sb = In.rdbuf();
  Line.clear();
  Cut = false;
  if (!sb || AtEnd(sb->sgetc())) {
    In.setstate(std::ios::eofbit);
    return false;
  }
  for (;;) {
    const Traits::int_type ci = sb->sbumpc();
    if (AtEnd(ci)) {
      In.setstate(std::ios::eofbit);
      return true;
    }
    const char c = Traits::to_char_type(ci);
    if (EndsLine(c, *sb)) return true;
    if (Line.size() < MaxBytes)
      Line.push_back(c);
    else
      Cut = true;
  }
}

}  // namespace

bool ReadCsvRow(std::istream& In, CsvRow& Row, std::size_t MaxBytes, char Separator) {
  if (CatchReadError(In, [&] { return ReadRecord(In, Row, MaxBytes, Separator); })) return true;
  Row.Cells.clear();
  Row.Malformed = false;
  return false;
}

bool ReadCsvLine(std::istream& In, std::string& Line, bool& Cut, std::size_t MaxBytes) {
  if (CatchReadError(In, [&] { return ReadLine(In, Line, Cut, MaxBytes); })) return true;
  Line.clear();
  return false;
}
