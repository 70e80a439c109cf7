#ifndef ZOVGeoOperator_h
#define ZOVGeoOperator_h
// Base of the geometric operators (distance, extremum, intersection): made on a factory and a software
// configuration (one reference held), run once (ZOVTopOperator::Run: modeller failures become
// ZOVTopOpIntError), then read. They write no journal and make no result body unless they say so.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVGeoOperator : public ZOVTopOperator {
 public:
  ~ZOVGeoOperator() override;

 protected:
  ZOVGeoOperator(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration);
};

#endif
