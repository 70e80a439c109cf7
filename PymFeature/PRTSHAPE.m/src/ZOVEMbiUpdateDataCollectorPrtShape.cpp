/*
 * Registers one extension on five feature types and answers the analysis-mode query with a
 * constant, so the mode depends on neither the feature's state nor its type.
 */
#include "ZOVEMbiUpdateDataCollectorPrtShape.h"

ZOVImplementClassExtending(ZOVEMbiUpdateDataCollectorPrtShape, DataExtension, ZOVIMbiUpdateDataCollector, "Trim",
                           "ThickSurface", "Shell", "RemoveFace", "FaceFillet");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtShape);

ZOVEMbiUpdateDataCollectorPrtShape::ZOVEMbiUpdateDataCollectorPrtShape() = default;
ZOVEMbiUpdateDataCollectorPrtShape::~ZOVEMbiUpdateDataCollectorPrtShape() = default;

int ZOVEMbiUpdateDataCollectorPrtShape::GetAnalyzeMode() { return ZOVMbiUpdateDataCollector_Analyze_Basic; }
