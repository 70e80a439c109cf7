#ifndef ZOVPrtPatternServices_h
#define ZOVPrtPatternServices_h
// Services shared by the patterns and the mirror on the features they replicate.
#include "ZOVSpecTypes.h"

class ZOVGeoFactory;

class ZOV_EXPORT ZOVPrtPatternServices {
 public:
  // The geometry factory of the feature's part; null without one.
  static ZOVGeoFactory* GetGeometryFactory(const ZOVISpecObject_var& iFeature);
  // The features of the input list, each once, in the order of the tree: features without father
  // first (in input order), then by their father's first appearance and their position among its
  // children. Appended to the output list; S_OK.
  static HRESULT ManageListInput(const ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput);
  // The sketches a feature uses: its favourite sketches, a loft's sections that are sketches, and
  // the sketch of a prism's, revolution's or sweep's profile (the support of a profile edge) unless
  // two sketches are listed already; appended once each, without null entries.
  static void GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches);
  // Carries the applicative attributes of a user feature's faces over to the faces of the pattern's
  // (or mirror's) result. There are no user features nor face attributes here: E_INVALIDARG, and
  // nothing is carried; callers rely on no result.
  static HRESULT ReportAttributeOnPatternFace(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPattern);

  // Inertia contributions of what a pattern or mirror copies.
  // The features that make the solid the pattern copies as a whole: those before it in its body,
  // in order; appended (nothing for a pattern without body).
  static void GiveInertiaFtrsForCurrentSolid(const ZOVISpecObject_var& iPattern, ZOVListValZOVISpecObject_var& ioFeatures);
  // The item's own contribution; 0 when it reports none.
  static double GetInertiaContribution(ZOVBaseUnknown* iItem);
  // 1 for a hole with a thread.
  static int IsThreadedHole(ZOVBaseUnknown* iItem);
  // The contributions of the features listed: of each once for every kind it is among threaded
  // holes, threads, patterns and mirrors (iThreadedOnly: of threaded holes and threads alone).
  static double SumInertiaContributions(const ZOVListValZOVISpecObject_var& iFeatures, int iThreadedOnly);
  // The contributions of the threaded holes and threads in the feature's own tool (the body under
  // its "GenerTool"), where its copies are rebuilt; E_FAIL without that tool.
  static HRESULT SumInertiaOfGenerTool(const ZOVISpecObject_var& iFeature, double& oValue);
};

#endif
