#ifndef ZOVPrtBuilderPreview_h
#define ZOVPrtBuilderPreview_h
// ZOVIPrtPreview of the feature objects whose builder computes their shape (the prism and the
// multi-prism families): the builder's shape-only build as a partial run with the feature's boolean
// type and no configuration. 0 whatever it did (a failure is dropped), and 0 without a builder.
#include "ZOVError.h"
#include "ZOVPrtShapeBuilder.h"

inline int ZOVPrtPreviewWithBuilder(ZOVPrtShapeBuilder* iBuilder, ZOVDynBooleanType iBooleanType) {
  if (!iBuilder) return 0;
  try {
    iBuilder->BuildShape(iBooleanType, 1, nullptr);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return 0;
}

#endif
