// kvt-calc --batch throughput: rows a second through the whole batch (CSV
// reading, a fresh form per row, the computation, CSV writing), and that
// memory stays flat however many rows stream through.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "tools/kvt-calc/Batch.h"

namespace {

// Typical rows of exercise tables and sampling plans: every method, chosen
// and selected, small and medium samples, and a bad row now and then.
constexpr std::array<const char*, 10> kRows = {
    "20,,10,0.5,le,,,\n",
    "50,,3,0.05,ge,,,1\n",
    "100,,8,0.08,lt,poisson-formule,,\n",
    "200,,10,0.08,eq,,,1\n",
    "10,50,2,0.5,gt,,0,1\n",
    "30,1000,2,0.02,le,hypergeometrisch,0,\n",
    "80,,20,0.25,ge,binomiaal-normaal,,\n",
    "500,,40,0.1,le,poisson-normaal,,\n",
    "12,,5,.3,eq,,1,0\n",
    "5,,6,0.5,,,,\n",  // k ongeldig
};

// Makes the header and then Count rows on the fly, so the input itself
// takes no memory.
class RowSource : public std::streambuf {
 public:
  explicit RowSource(long Count) : left_(Count) {
    line_ = "n,N,k,p,relatie,methode,onafhankelijk,zoek\n";
    Expose();
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (left_ == 0) return traits_type::eof();
    --left_;
    line_ = kRows[next_++ % kRows.size()];
    Expose();
    return traits_type::to_int_type(*gptr());
  }

 private:
  void Expose() { setg(line_.data(), line_.data(), line_.data() + line_.size()); }
  long left_;
  std::size_t next_ = 0;
  std::string line_;
};

// Counts the output and keeps none of it.
class NullSink : public std::streambuf {
 public:
  long long Bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    ++Bytes;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    Bytes += n;
    return n;
  }
};

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_Batch(benchmark::State& state) {
  const long rows = state.range(0);
  long long outBytes = 0;
  const long rssBefore = PeakRssKb();
  for (auto _ : state) {
    RowSource source(rows);
    NullSink sink;
    std::istream in(&source);
    std::ostream out(&sink);
    std::ostringstream err;
    benchmark::DoNotOptimize(RunBatch(in, out, err));
    outBytes = sink.Bytes;
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["out_bytes"] = double(outBytes);
  // Growth of the peak resident set over all runs at this size.
  state.counters["peak_rss_growth_kB"] = double(PeakRssKb() - rssBefore);
}
BENCHMARK(BM_Batch)->RangeMultiplier(100)->Range(100, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
