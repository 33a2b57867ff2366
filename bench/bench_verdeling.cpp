// Building the whole content of the "Verdeling" window for one computation:
// counts shown, bars, table, normal curve, ticks, titles and the methods
// grid. The widest inputs show 100000 counts.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/verdeling/Berekend.h"
#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

namespace {

const FormulierCase kVormen[] = {
    // Poisson with lambda = n = 99999 and k = 0: every count 0..99999 shown.
    {"poisson_normaal_n99999_p1_k0", {id_PoissonNormaal, id_LT, 99999, 0, 0, 1}},
    {"poisson_formule_n99999_p1_k99999", {id_PoissonFormule, id_GE, 99999, 0, 99999, 1}},
    // Binomial n = 99999, p = 0.5, k at the end: half the support shown.
    {"binomiaal_normaal_n99999_p05_k0", {id_BinomiaalNormaal, id_LT, 99999, 0, 0, 0.5L}},
    {"binomiaal_formule_n99999_p05_k50000", {id_BinomiaalFormule, id_LE, 99999, 0, 50000, 0.5L}},
    // Dependent draws, n = N = 99999: the whole population, one count
    // possible, k far from it.
    {"hypergeometrisch_n99999_N99999_k0",
     {id_Hypergeometrisch, id_GE, 99999, 99999, 0, 0.5L, false}},
    {"hypergeometrisch_n50000_N99999_k0",
     {id_Hypergeometrisch, id_LE, 50000, 99999, 0, 0.5L, false}},
    {"binomiaal_formule_n20_p05_k10", {id_BinomiaalFormule, id_LE, 20, 0, 10, 0.5L}},
};

void BM_VerdelingInhoud(benchmark::State& State, const Formulier& F) {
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
void BM_TabelCsv(benchmark::State& State, const Formulier& F) {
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
  for (const FormulierCase& v : kVormen)
    benchmark::RegisterBenchmark((std::string("BM_VerdelingInhoud/") + v.what).c_str(),
                                 BM_VerdelingInhoud, v.f)
        ->Unit(benchmark::kMillisecond);
  for (const FormulierCase& v : kVormen)
    benchmark::RegisterBenchmark((std::string("BM_TabelCsv/") + v.what).c_str(), BM_TabelCsv, v.f)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
