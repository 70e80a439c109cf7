// Base of the geometric operators.
#include "ZOVGeoOperator.h"
#include "ZOVTopData.h"

ZOVGeoOperator::ZOVGeoOperator(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration)
    : ZOVTopOperator(iFactory, new ZOVTopData(iConfiguration)) {}

ZOVGeoOperator::~ZOVGeoOperator() { delete GetTopData(); }
