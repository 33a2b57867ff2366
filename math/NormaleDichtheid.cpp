#include <cmath>

#include "base/ProgrammingError.h"
#include "math/KVTMath.h"

Extended NormaleDichtheid(Extended x, Extended mu, Extended sigma) {
  if (!(sigma > 0)) ProgrammingError("normale dichtheid: sigma niet > 0", 0);
  const Extended z = (x - mu) / sigma;
  return std::exp(-(z * z) / 2) / (sigma * std::sqrt(TweePi));
}
