// Repainting the chart of the "Verdeling" window: the chart widget rendered
// offscreen into an image of 1600 x 1000 device-independent pixels at the
// screen's pixel ratio (run it with QT_SCALE_FACTOR=2 for twice the
// pixels), for the widest forms of every method, the most bars drawn one
// by one, k far in a tail, and few bars under the normal curve.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/GrafiekWidget.h"
#include "tests/verdeling/Berekend.h"
#include "verdeling/Inhoud.h"

namespace {

// The form computed as "Bereken kans" computes it, then its content.
std::shared_ptr<const T_Inhoud> InhoudVan(const Formulier& F) {
  return std::make_shared<const T_Inhoud>(VerdelingInhoud(Berekend(F)));
}

void Repaint(benchmark::State& State, Formulier F) {
  TGrafiekWidget chart;
  chart.resize(1600, 1000);
  // The screen's ratio: 2 with QT_SCALE_FACTOR=2.
  const double ratio = chart.devicePixelRatioF();
  const std::shared_ptr<const T_Inhoud> inhoud = InhoudVan(F);
  chart.ToonInhoud(inhoud);
  QImage image(QSize(1600, 1000) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (auto _ : State) {
    chart.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  State.counters["counts"] = static_cast<double>(inhoud->staven.size());
  State.counters["ratio"] = ratio;
}

// Half-way k with "P(x >= k)" throughout.
const FormulierCase C_Gevallen[] = {
    // n = N = 99999 with p = 0.5: the most counts each method shows
    // (dependent drawing for the hypergeometric method).
    {"BinomiaalFormule_n99999", {id_BinomiaalFormule, id_GE, 99999, 99999, 50000, 0.5L}},
    {"BinomiaalNormaal_n99999", {id_BinomiaalNormaal, id_GE, 99999, 99999, 50000, 0.5L}},
    {"PoissonFormule_n99999", {id_PoissonFormule, id_GE, 99999, 99999, 50000, 0.5L}},
    {"PoissonNormaal_n99999", {id_PoissonNormaal, id_GE, 99999, 99999, 50000, 0.5L}},
    {"HyperGeometrisch_n_N99999", {id_Hypergeometrisch, id_GE, 99999, 99999, 50000, 0.5L, false}},
    // Poisson with lambda = n p near 99999: the widest spread of all.
    {"PoissonNormaal_lambda99999", {id_PoissonNormaal, id_GE, 99999, 99999, 99000, 0.99999L}},
    // About as many counts as the plot has pixel columns (1500): the most
    // bars drawn one by one, and the fewest that join into the outline.
    {"BinomiaalNormaal_n99999_p02", {id_BinomiaalNormaal, id_GE, 99999, 99999, 20000, 0.2L}},
    {"BinomiaalNormaal_n99999_p025", {id_BinomiaalNormaal, id_GE, 99999, 99999, 25000, 0.25L}},
    // k far out in a tail widens the counts shown to hold it: up to all
    // 100000 counts, with the curve over them.
    {"BinomiaalNormaal_n99999_k0", {id_BinomiaalNormaal, id_GE, 99999, 99999, 0, 0.99999L}},
    {"PoissonNormaal_n99999_k0", {id_PoissonNormaal, id_GE, 99999, 99999, 0, 0.99999L}},
    // Few wide bars under the antialiased curve.
    {"BinomiaalNormaal_n50", {id_BinomiaalNormaal, id_GE, 50, 50, 20, 0.4L}},
};

}  // namespace

int main(int argc, char** argv) {
  // Headless unless told otherwise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  for (const FormulierCase& geval : C_Gevallen)
    benchmark::RegisterBenchmark((std::string("Repaint/") + geval.what).c_str(), Repaint, geval.f)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
