// Repainting the chart of the "Verdeling" window: the chart widget rendered
// offscreen into an image of 1600 x 1000 device-independent pixels (and at
// twice the pixels), for the widest forms of every method and for a form
// with few bars and the normal curve.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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

void Repaint(benchmark::State& State, Formulier F, double Ratio) {
  TGrafiekWidget chart;
  chart.resize(1600, 1000);
  const std::shared_ptr<const T_Inhoud> inhoud = InhoudVan(F);
  chart.ToonInhoud(inhoud);
  QImage image(QSize(1600, 1000) * Ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(Ratio);
  for (auto _ : State) {
    chart.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  State.counters["counts"] = static_cast<double>(inhoud->staven.size());
}

// n = N = 99999 with p = 0.5, k at the middle: the most counts a method
// shows (dependent drawing for the hypergeometric method).
const Formulier C_BinomiaalFormule{id_BinomiaalFormule, id_GE, 99999, 99999, 50000, 0.5, true};
const Formulier C_BinomiaalNormaal{id_BinomiaalNormaal, id_GE, 99999, 99999, 50000, 0.5, true};
const Formulier C_PoissonFormule{id_PoissonFormule, id_GE, 99999, 99999, 50000, 0.5, true};
const Formulier C_PoissonNormaal{id_PoissonNormaal, id_GE, 99999, 99999, 50000, 0.5, true};
const Formulier C_HyperGeometrisch{id_Hypergeometrisch, id_GE, 99999, 99999, 50000, 0.5, false};
// Poisson with lambda = n p near 99999: the widest spread of all.
const Formulier C_PoissonBreedst{id_PoissonNormaal, id_GE, 99999, 99999, 99000, 0.99999, true};
// The most bars drawn one by one (a device pixel each at least) under the
// curve: about 1500 counts shown on a plot 1500 pixels wide; and the least
// counts that join into the outline, at both pixel ratios.
const Formulier C_MeesteStaven{id_BinomiaalNormaal, id_GE, 99999, 99999, 20000, 0.2, true};
const Formulier C_MinsteOmtrek{id_BinomiaalNormaal, id_GE, 99999, 99999, 25000, 0.25, true};
const Formulier C_MeesteStavenX2{id_BinomiaalNormaal, id_GE, 99999, 99999, 40000, 0.4, true};
// Few wide bars, one by one, under the antialiased curve.
const Formulier C_FewBars{id_BinomiaalNormaal, id_GE, 50, 50, 20, 0.4, true};

BENCHMARK_CAPTURE(Repaint, BinomiaalFormule_n99999, C_BinomiaalFormule, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n99999, C_BinomiaalNormaal, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, PoissonFormule_n99999, C_PoissonFormule, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, PoissonNormaal_n99999, C_PoissonNormaal, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, HyperGeometrisch_n_N99999, C_HyperGeometrisch, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, PoissonNormaal_lambda99999, C_PoissonBreedst, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n99999_p02, C_MeesteStaven, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n99999_p025, C_MinsteOmtrek, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n50, C_FewBars, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n99999_x2, C_BinomiaalNormaal, 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, PoissonNormaal_lambda99999_x2, C_PoissonBreedst, 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n99999_p04_x2, C_MeesteStavenX2, 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, BinomiaalNormaal_n50_x2, C_FewBars, 2.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Headless unless told otherwise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
