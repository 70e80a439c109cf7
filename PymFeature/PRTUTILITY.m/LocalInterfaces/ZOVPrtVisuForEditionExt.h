#ifndef ZOVPrtVisuForEditionExt_h
#define ZOVPrtVisuForEditionExt_h
// Dress-ups, booleans and patterns answer the host's edition visualisation with its default.
#include "ZOVIVisuForEdition.h"

class ZOVPrtVisuForEditionExt : public ZOVExtIVisuForEdition {
  ZOVDeclareClass;

 public:
  ZOVPrtVisuForEditionExt();
  ~ZOVPrtVisuForEditionExt() override;
};

#endif
