/*
 * Judges whether a profile can feed a multi-prism. It refuses isolated points, a profile without
 * wires, an element plane that differs from the first one, and any contour that is open or has no
 * edges, each with its own code range in oCode and a return of 0. Bodies and wires hold references
 * taken by the base helpers, so both lists must be given back.
 */
#include "ZOVPrtMultiPrismProfile.h"

#include "ZOVIPrtContour.h"
#include "ZOVIPrtMultiPrismProfile.h"

ZOVImplementClass(ZOVPrtMultiPrismProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtMultiPrismProfile, ZOVPrtMultiPrismProfile);

ZOVPrtMultiPrismProfile::ZOVPrtMultiPrismProfile() = default;
ZOVPrtMultiPrismProfile::~ZOVPrtMultiPrismProfile() = default;

// The element bodies are read once for every check.
int ZOVPrtMultiPrismProfile::CheckProfile(int, int& oCode) {
  oCode = 0;
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int isolated = 0;
  ZOVListPtrZOVDomain wires;
  for (ZOVBody* b : bodies) {
    for (int d = 1; d <= b->GetNbDomains(); ++d)
      if (dynamic_cast<ZOVVertexInVolume*>(b->GetDomain(d))) ++isolated;
    AppendWiresOf(b, wires);
  }
  // The bodies can go this early because AppendWiresOf took its own reference on each wire. From
  // here on the wires are what must be released at each exit.
  ReleaseAll(bodies);
  auto fail = [&](int iCode) {
    ReleaseAll(wires);
    oCode = iCode;
    return 0;
  };
  if (isolated != 0) return fail(0x30002);
  int n = wires.Size();
  if (n == 0) return fail(0x30003);
  if (!AreElementsOnOnePlane()) return fail(0x30001);
  for (int i = 1; i <= n; ++i) {
    ZOVIPrtContour_var contour;
    ContourOfWires(GetImpl(), wires, i, contour);
    if (!contour->IsClosed()) return fail(0x30004);
    if (EdgeCountOf(contour) == 0) return fail(0x30001);
  }
  ReleaseAll(wires);
  return 1;
}
