#ifndef ZOVPrtPaintServices_h
#define ZOVPrtPaintServices_h
// What every painter does alike: matching a name against a literal, listing its names, reading a
// knowledge parameter's value in model units, and the target's update at the end of a paint.
#include <initializer_list>

#include "ZOVBaseUnknown.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtSemanticPainterAdapter.h"
#include "ZOVSpecTypes.h"

class ZOVPrtPaintServices {
 public:
  // The name is the literal, text for text (the comparison answers 2).
  static bool Is(const ZOVUnicodeString& iName, const char* iLiteral) { return iName.Compare(iLiteral) == 2; }
  // The name is the literal, also in another case of its letters (the comparison answers non-zero).
  static bool IsLike(const ZOVUnicodeString& iName, const char* iLiteral) { return iName.Compare(iLiteral) != 0; }
  static ZOVListValZOVUnicodeString Names(std::initializer_list<const char*> iNames);
  // A parameter's value as stored (millimetres, degrees), whatever its magnitude; 0 when the
  // parameter is empty or has no value.
  static double StoredValue(const ZOVIVogParm_var& iParm);
  static double StoredValue(const ZOVISpecObject_var& iParm);
  // Writes the stored value when the parameter takes one.
  static void SetStoredValue(const ZOVIVogParm_var& iParm, double iValue);
  // Updates the painted feature; an update error stays on the feature and is not passed on.
  static void UpdateTarget(ZOVBaseUnknown* iTarget);

  // The smoothing mode of an offset feature (a shell or a thickness); 0 when unreadable.
  template <class Offset>
  static int Smoothing(const Offset& iFeature) {
    int mode = 0;
    iFeature->GetSmoothingMode(mode);
    return mode;
  }
  // The maximum deviation of an offset feature with its parameter, painted only onto a target in
  // smoothing mode 1.
  template <class Offset>
  static void PaintMaxDeviation(ZOVPrtSemanticPainterAdapter& iPainter, const Offset& iSource, const Offset& iTarget) {
    if (Smoothing(iTarget) != 1) return;
    ZOVIVogParm_var s, t;
    iSource->GetMaxDeviationParm(s);
    iTarget->GetMaxDeviationParm(t);
    iPainter.ManageTargetMultipleValues(s, t);
    iPainter.DeactivateParamRelation(t);
    double deviation = 0;
    iSource->GetMaxDeviation(deviation);
    iTarget->SetMaxDeviation(deviation);
  }
  // The smoothing mode first, at the first name that is the literal.
  template <class Offset>
  static void PaintSmoothingFirst(const ZOVListValZOVUnicodeString& iNames, const char* iLiteral, const Offset& iSource,
                                  const Offset& iTarget) {
    for (int i = 1; i <= iNames.Size(); ++i)
      if (Is(iNames[i], iLiteral)) {
        iTarget->SetSmoothingMode(Smoothing(iSource));
        return;
      }
  }
};

#endif
