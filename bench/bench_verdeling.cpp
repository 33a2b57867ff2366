// Building the whole content of the "Verdeling" window for one computation:
// counts shown, bars, table, normal curve, ticks, titles and the methods
// grid. The widest inputs show 100000 counts.
#include <benchmark/benchmark.h>

#include <string>

#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"
#include "verdeling/Berekening.h"
#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

namespace {

struct Vorm {
  const char* naam;
  T_Berekening b;  // Meth: the method to run
};

// The record as "Bereken kans" leaves it.
T_Berekening Berekend(const T_Berekening& F) {
  T_MainWindow w(nullptr, DLG_MAINWIN);
  NaarRecord(F, w);
  w.BerekenMet(F.Meth);
  return BerekeningVan(w);
}

T_Berekening Vul(T_Meth Meth, T_Oper Oper, Longint n, Longint Npop, Longint k, Extended p,
                 bool OptOnafh) {
  T_Berekening b;
  b.Meth = Meth;
  b.Oper = Oper;
  b.n = n;
  b.Npop = Npop;
  b.k = k;
  b.p = p;
  b.OptOnafh = OptOnafh;
  return b;
}

const Vorm kVormen[] = {
    // Poisson with lambda = n = 99999 and k = 0: every count 0..99999 shown.
    {"poisson_normaal_n99999_p1_k0", Vul(id_PoissonNormaal, id_LT, 99999, 0, 0, 1, true)},
    {"poisson_formule_n99999_p1_k99999", Vul(id_PoissonFormule, id_GE, 99999, 0, 99999, 1, true)},
    // Binomial n = 99999, p = 0.5, k at the end: half the support shown.
    {"binomiaal_normaal_n99999_p05_k0", Vul(id_BinomiaalNormaal, id_LT, 99999, 0, 0, 0.5L, true)},
    {"binomiaal_formule_n99999_p05_k50000",
     Vul(id_BinomiaalFormule, id_LE, 99999, 0, 50000, 0.5L, true)},
    // Dependent draws, n = N = 99999: the whole population, one count
    // possible, k far from it.
    {"hypergeometrisch_n99999_N99999_k0",
     Vul(id_Hypergeometrisch, id_GE, 99999, 99999, 0, 0.5L, false)},
    {"hypergeometrisch_n50000_N99999_k0",
     Vul(id_Hypergeometrisch, id_LE, 50000, 99999, 0, 0.5L, false)},
    {"binomiaal_formule_n20_p05_k10", Vul(id_BinomiaalFormule, id_LE, 20, 0, 10, 0.5L, true)},
};

void BM_VerdelingInhoud(benchmark::State& State, const T_Berekening& F) {
  const T_Berekening b = Berekend(F);
  std::size_t aantallen = 0;
  for (auto _ : State) {
    const T_Inhoud inh = VerdelingInhoud(b);
    aantallen = inh.staven.size();
    benchmark::DoNotOptimize(inh.tabel.data());
  }
  State.counters["aantallen"] = static_cast<double>(aantallen);
}

// The table's CSV text (the window's export and kvt-calc --tabel).
void BM_TabelCsv(benchmark::State& State, const T_Berekening& F) {
  const T_Inhoud inh = VerdelingInhoud(Berekend(F));
  std::size_t tekens = 0;
  for (auto _ : State) {
    const std::string csv = TabelCsv(inh.tabel);
    tekens = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  State.counters["tekens"] = static_cast<double>(tekens);
}

const bool kGeregistreerd = [] {
  for (const Vorm& v : kVormen)
    benchmark::RegisterBenchmark((std::string("BM_VerdelingInhoud/") + v.naam).c_str(),
                                 BM_VerdelingInhoud, v.b)
        ->Unit(benchmark::kMillisecond);
  for (const Vorm& v : kVormen)
    benchmark::RegisterBenchmark((std::string("BM_TabelCsv/") + v.naam).c_str(), BM_TabelCsv, v.b)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
