#include "ZOVJubQelLevelServices.h"

namespace {
int& Compatible() {
  static int on = 0;
  return on;
}
}  // namespace

int ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx() { return Compatible(); }

void ZOVJubQelLevelServices::SetCompatibleWithJubQelWyx(int iOn) { Compatible() = iOn ? 1 : 0; }

ZOVJubQelCompatibilityOverride::ZOVJubQelCompatibilityOverride(int iOn)
    : _previous(ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) {
  ZOVJubQelLevelServices::SetCompatibleWithJubQelWyx(iOn);
}

ZOVJubQelCompatibilityOverride::~ZOVJubQelCompatibilityOverride() {
  ZOVJubQelLevelServices::SetCompatibleWithJubQelWyx(_previous);
}
