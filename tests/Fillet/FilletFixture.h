// Edge fillets made by the part's factory on pads, as the host makes them: edges and faces selected
// by a point near them on the pad's result, then the fillet updated and measured.
#ifndef FilletFixture_h
#define FilletFixture_h
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVDressUpScene.h"
#include "ZOVPadFixture.h"

// A value handed by pointer to a setter; the temporary lives to the end of the call's statement.
template <class T>
std::remove_reference_t<T>* InArg(T&& iValue) {
  static_assert(!std::is_lvalue_reference<T>::value, "take the address of a variable instead");
  return &iValue;
}

namespace filletfix {

const double kPi = 3.14159265358979323846;
// Cross-section taken off by a round of radius r on a right-angled edge.
inline double A(double r) { return r * r * (1.0 - kPi / 4.0); }
// Volume taken off a right-angled edge of that length by a round whose radius runs linearly.
inline double LinearRemoved(double iLength, double iR0, double iR1) {
  return (1 - kPi / 4) * iLength * (iR0 * iR0 + iR0 * iR1 + iR1 * iR1) / 3;
}

using padfix::P;

// One part: pads, then fillets on them.
class FilletScene : public padfix::DressUpScene {
 public:
  ZOVISpecObject_var Fillet(const ZOVListValZOVISpecObject_var& iObjects, double iRadius, int iPropagation = 0,
                            const ZOVListValZOVISpecObject_var* iKeep = nullptr) {
    return _part.PartFactory()->CreateSolidFillet(&iObjects, iPropagation, iRadius, iKeep, ZOVISpecObject_var());
  }
  static ZOVIEdgeFillet_var Edit(const ZOVISpecObject_var& iFillet) { return ZOVIEdgeFillet_var(iFillet.get()); }
  // A linear variable fillet of the edge x = 10, z = 10 of a 10 mm cube at the origin: iR0 at y = 0,
  // iR1 at y = 10.
  ZOVISpecObject_var LinearFillet(const ZOVISpecObject_var& iCube, double iR0, double iR1) {
    ZOVListValZOVISpecObject_var edge = Select(iCube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = _part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVListValZOVISpecObject_var ends = Select(iCube, {{10, 0, 10}, {10, 10, 10}}, 0);
    ZOVISpecObject_var none;
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), iR0, none);
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), iR1, none);
    return fillet;
  }
  // The warnings the part's synchronisation-failure report holds for the feature.
  std::vector<std::string> Warnings(const ZOVISpecObject_var& iFeature) {
    std::vector<std::string> out;
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(_part.Container()));
    ZOVIMfSynchroFailureReportMng_var report(container->GetPart().get());
    for (int i = 1; report && i <= report->GetWarningCount(); ++i) {
      ZOVISpecObject_var feature;
      ZOVUnicodeString message;
      report->GetWarning(i, feature, message);
      if (ZOVSpecObject::NativeOf(feature.get()) == ZOVSpecObject::NativeOf(iFeature.get())) out.push_back(message.str());
    }
    return out;
  }
  static int FailureReason(const ZOVISpecObject_var& iFillet) {
    int reason = -1;
    ZOVIPrtEdgeFillet_var ext(iFillet.get());
    if (ext) ext->GetFailureGeometryState(reason);
    return reason;
  }
};

class FilletPart : public ::testing::Test, public FilletScene {};

}  // namespace filletfix

#endif
