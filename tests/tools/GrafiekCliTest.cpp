// kvt-calc --grafiek run as a program: the SVG file, a refused form, and a
// file that cannot be written, which leaves what was there untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/RunProgram.h"

namespace {

namespace fs = std::filesystem;

class GrafiekCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kvt-grafiek-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& P) {
    std::ifstream in(P, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Files() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
    return n;
  }

  fs::path dir;
};

// n = 20, k = 5, p = 0.3, P(x <= k): six red bars (0..5) and fifteen grey
// ones, one per count shown (a bar or a stub), the marker of k under the
// axis and the legend's swatches.
TEST_F(GrafiekCliTest, WritesTheChartAsSvg) {
  const fs::path file = dir / "g.svg";
  const ProgramRun r = RunProgram(
      KvtCalc(), {"-n", "20", "-k", "5", "-p", "0.3", "--relatie", "le", "--grafiek", file});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "");
  const std::string svg = Read(file);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("P(x &lt;= k) met k = 5: P = 0.41637"), std::string::npos);
  auto count = [&svg](const std::string& What) {
    int n = 0;
    for (std::size_t at = svg.find(What); at != std::string::npos; at = svg.find(What, at + 1)) ++n;
    return n;
  };
  // Bar 0 may be too low to see: then it is a stub, with its own swatch.
  const int stubSwatch = count(">te klein om te zien<");
  EXPECT_EQ(count("fill=\"#ff0000\"/>"), 6 + 1 + 1 + stubSwatch);
  EXPECT_GE(count("fill=\"#a8a8a8\"/>"), 1 + 1);
  EXPECT_EQ(count("<svg"), 1);
  EXPECT_EQ(count("</svg>"), 1);
  EXPECT_EQ(Files(), 1);  // no temporary file left
}

struct FailCase {
  const char* name;
  const char* target;  // below the test's folder
  int status;
  const char* err;
};

const FailCase kFails[] = {
    {"MissingFolder", "weg/g.svg", 73, "grafiek niet geschreven naar {}: de map bestaat niet\n"},
    // A folder of that name cannot be replaced by a file.
    {"FolderInTheWay", "map", 73, "grafiek niet geschreven naar {}: het is een map\n"},
};

TEST_F(GrafiekCliTest, FailedWriteIsAMessageAndLeavesTheOldFile) {
  const fs::path old = dir / "oud.svg";
  std::ofstream(old) << "oud";
  fs::create_directories(dir / "map");
  std::ofstream(dir / "map" / "binnen") << "blijft";
  for (const FailCase& c : kFails) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir / c.target;
    const ProgramRun r =
        RunProgram(KvtCalc(), {"-n", "20", "-k", "5", "-p", "0.3", "--grafiek", target});
    std::string err = c.err;
    err.replace(err.find("{}"), 2, target.string());
    EXPECT_EQ(r.Status, c.status);
    EXPECT_EQ(r.Err, err);
  }
  EXPECT_EQ(Read(dir / "map" / "binnen"), "blijft");
  EXPECT_EQ(Files(), 1);  // only oud.svg: no temporary file left

  // A refused form writes nothing, and the old file stays.
  const ProgramRun r = RunProgram(KvtCalc(), {"-n", "20", "-k", "25", "--grafiek", old});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "kvt-calc: k ongeldig: k moet een geheel getal tussen 0 en n zijn\n");
  EXPECT_EQ(Read(old), "oud");
}

TEST_F(GrafiekCliTest, WrongUsage) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--grafiek"},
                                               {"--grafiek", ""},
                                               {"--grafiek", "g.svg", "--tabel"},
                                               {"--grafiek", "g.svg", "--batch"},
                                               {"--grafiek", "g.svg", "--grens", "k"}}) {
    const ProgramRun r = RunProgram(KvtCalc(), args);
    EXPECT_EQ(r.Status, 64) << args.back();
    EXPECT_NE(r.Err.find("--grafiek"), std::string::npos) << r.Err;
  }
  EXPECT_EQ(Files(), 0);
}

}  // namespace
