// A feature's painter, and a list of names to paint.
#ifndef PainterFixture_h
#define PainterFixture_h

#include <initializer_list>

#include "ZOVISemanticPainter.h"

namespace paintfix {

inline ZOVISemanticPainter_var Painter(const ZOVISpecObject_var& iFeature) {
  return ZOVISemanticPainter_var(iFeature.get());
}

inline ZOVListValZOVUnicodeString Names(std::initializer_list<const char*> iNames) {
  ZOVListValZOVUnicodeString names;
  for (const char* n : iNames) names.Append(n);
  return names;
}

}  // namespace paintfix

#endif
