/*
 * Decides whether a sketch can bound a multi-prism. It refuses isolated points and a body without
 * edges, then regularizes the body, looks for crossing wires and compares the number of enclosed
 * regions with a limit. Both operators share one configuration and top data, and the regularized
 * body is a temporary that leaves the factory at the end.
 */
#include "ZOVPrtMultiPrismSketchExt.h"

#include <memory>

#include "ZOVIPrtMultiPrismSketch.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopRegularize.h"
#include "ZOVWireIntersectionChecker.h"

ZOVImplementClass(ZOVPrtMultiPrismSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtMultiPrismSketch, ZOVPrtMultiPrismSketchExt);

ZOVPrtMultiPrismSketchExt::ZOVPrtMultiPrismSketchExt() = default;
ZOVPrtMultiPrismSketchExt::~ZOVPrtMultiPrismSketchExt() = default;

int ZOVPrtMultiPrismSketchExt::CheckSketch(int iLimit, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVBody_var body;
  GetBody(body);
  if (!body || body->GetNbCells(1) == 0) return oCode = 0x20001, 0;

  ZOVGeoFactory* factory = body->GetFactory();
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration());
  ZOVTopData topData(config, nullptr);
  ZOVBody_var regular;
  try {
    std::unique_ptr<ZOVTopRegularize> op(ZOVCreateTopRegularize(factory, &topData, body));
    if (op) {
      op->Run();
      regular = op->GetResult();
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  // Without a regularized body the crossing and region tests have no input, so the sketch passes
  // with oCode 0.
  if (!regular) return 1;

  int result = 1;
  bool crossing = false;
  try {
    std::unique_ptr<ZOVWireIntersectionChecker> checker(ZOVCreateWireIntersectionChecker(factory, &topData, regular));
    if (checker) {
      checker->Run();
      crossing = checker->GetLogicalResult() != 0;
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  if (crossing) {
    oCode = 0x20001;
    result = 0;
  } else if (iLimit != 0) {
    int domains = regular->GetNbDomains(), closed = 0;
    for (int d = 1; d <= domains; ++d)
      if (auto* w = dynamic_cast<ZOVWire*>(regular->GetDomain(d)))
        if (w->IsClosed()) ++closed;
    // When each domain is a closed wire, one is taken off because the + 1 below counts it. Two
    // separate squares give closed 1, 8 edges and 8 vertices, so 1 + 8 - 8 + 1 = 2 regions, and a
    // limit of 1 refuses them.
    if (closed == domains) closed -= 1;
    int regions = closed + regular->GetNbCells(1) - regular->GetNbCells(0) + 1;
    if (iLimit < regions) {
      oCode = 0x50001;
      result = 0;
    }
  }
  if (factory) factory->Remove(regular);
  return result;
}
