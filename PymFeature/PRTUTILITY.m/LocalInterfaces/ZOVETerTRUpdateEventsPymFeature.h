#ifndef ZOVETerTRUpdateEventsPymFeature_h
#define ZOVETerTRUpdateEventsPymFeature_h
// The technological-result update events of holes and threads.
#include "ZOVPrtTechResUpdateEventsAdapter.h"

class ZOVETerTRUpdateEventsPymFeature : public ZOVPrtTechResUpdateEventsAdapter {
  ZOVDeclareClass;

 public:
  ZOVETerTRUpdateEventsPymFeature();
  ~ZOVETerTRUpdateEventsPymFeature() override;
};

#endif
