/*
 * Copies what a prism limit resolves to into a plain record, then serves the topological operator
 * and the procedural report from that record. Reading comes first, since tags, operator limits and
 * report entries all depend on the mode and elements it stores. The extent is a length in length
 * mode and an offset from the limiting element in the others.
 */
#include "ZOVPrtPrismLimitData.h"

#include <cmath>

#include "ZOVCell.h"
#include "ZOVError.h"
#include "ZOVGeometry.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIMfProcReport.h"
#include "ZOVTopPrism.h"

// The geometry's tag is used only when no cell gave one. The size is compared with its value on
// entry because the caller's list may already hold tags.
void ZOVPrtPrismLimitData::GetTags(ZOVRawCollint& ioTags) const {
  if (mode == ZOVPrtLimitingLength) return;
  int before = ioTags.Size();
  for (const ZOVCell_var& cell : cells)
    if (cell) ioTags.Append((int)cell->GetPersistentTag());
  if (ioTags.Size() == before)
    if (auto* g = dynamic_cast<ZOVGeometry*>(geometry.get())) ioTags.Append((int)g->GetPersistentTag());
}

// 0 means no limiting body, which includes length mode.
unsigned int ZOVPrtPrismLimitData::GetBodyTag() const {
  if (mode == ZOVPrtLimitingLength) return 0;
  auto* b = dynamic_cast<ZOVBody*>(body.get());
  return b ? b->GetPersistentTag() : 0;
}

void ZOVPrtReadPrismLimit(const ZOVISpecObject_var& iLimit, ZOVPrtPrismLimitData& ioData) {
  ZOVIPrtLimit_var limit(iLimit.get());
  if (!limit) return;
  limit->ComputeLimitingElement();
  // Set as soon as the limit interface is found; without one the record is left untouched.
  ioData.read = 1;
  ioData.limitType = limit->GetLimitType();
  limit->GetLimitingMode(ioData.mode);
  if (ioData.mode == ZOVPrtLimitingLength) {
    ioData.extent = limit->GetLength();
  } else {
    // The limiting element computed above is reset on the error path too, before the error goes on
    // to the caller.
    try {
      limit->GetLimitingSupportType(ioData.supportType);
      limit->GetLimitingGeometry(ioData.geometry);
      ZOVListPtrZOVCell cells;
      limit->GetLimitingCells(cells);
      for (ZOVCell* c : cells)
        if (c) ioData.cells.Append(ZOVCell_var(c));
      limit->GetLimitingBody(ioData.body);
      limit->GetLimitingFeature(ioData.feature);
      ioData.extent = limit->GetOffset();
      // Any offset other than exactly 0 counts, in either direction and without a tolerance.
      ioData.hasOffset = std::fabs(ioData.extent) > 0.0 ? 1 : 0;
    } catch (ZOVError*) {
      limit->ResetLimitingElement();
      throw;
    }
  }
  limit->ResetLimitingElement();
}

// The result points into oCells and into objects held by iData, so both must outlive it. Geometry
// is given only when there are no cells.
ZOVTopLimit ZOVPrtTopLimitOf(const ZOVPrtPrismLimitData& iData, ZOVTopLimitMode iMode, ZOVListPtrZOVCell& oCells) {
  for (const ZOVCell_var& c : iData.cells) oCells.Append(c.get());
  ZOVTopLimit limit;
  limit.mode = iMode;
  limit.extent = iData.extent;
  if (oCells.Size())
    limit.cells = &oCells;
  else
    limit.geometry = dynamic_cast<ZOVGeometry*>(iData.geometry.get());
  limit.body = dynamic_cast<ZOVBody*>(iData.body.get());
  limit.supportType = iData.supportType;
  limit.hasOffset = iData.hasOffset;
  return limit;
}

void ZOVPrtGivePrismLimit(ZOVTopExtrude* iOperator, int iIndex, const ZOVPrtPrismLimitData& iData,
                          ZOVTopLimitMode iMode) {
  if (!iOperator) return;
  // Declared here because the limit refers to this list while SetLimit runs.
  ZOVListPtrZOVCell cells;
  iOperator->SetLimit(iIndex, ZOVPrtTopLimitOf(iData, iMode, cells));
}

ZOVTopLimitMode ZOVPrtOperatorLimitMode(int iLimitingMode, ZOVDynBooleanType iBooleanType) {
  if (iLimitingMode == ZOVPrtLimitingSolidThruNext && iBooleanType == ZOVBooleanUnion) return ZOVTopLimitUpToNext;
  // Other modes pass by number, so the two enumerations must keep matching values.
  return static_cast<ZOVTopLimitMode>(iLimitingMode);
}

// Objects and keys grow together, so equal positions belong together. The start gives bottom keys
// and the end top keys; an up-to-plane limit takes the geometry variant.
void ZOVPrtAppendLimitFeatures(const ZOVPrtPrismLimitData& iStart, const ZOVPrtPrismLimitData& iEnd,
                               ZOVListValZOVBaseUnknown_var& ioObjects, ZOVListValZOVUnicodeString& ioKeys) {
  if (iStart.mode != ZOVPrtLimitingLength && iStart.feature) {
    ioObjects.Append(iStart.feature);
    ioKeys.Append(iStart.limitType == ZOVPrtLimitUpToPlane ? MfKeyBottomGeometry : MfKeyBottom);
  }
  if (iEnd.mode != ZOVPrtLimitingLength && iEnd.feature) {
    ioObjects.Append(iEnd.feature);
    ioKeys.Append(iEnd.limitType == ZOVPrtLimitUpToPlane ? MfKeyTopGeometry : MfKeyTop);
  }
}
