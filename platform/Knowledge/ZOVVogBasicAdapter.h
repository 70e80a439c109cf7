#ifndef ZOVVogBasicAdapter_h
#define ZOVVogBasicAdapter_h
// The user information of a knowledge object (ZOVIAllowUserInfo): a comment and named links,
// held by the object. Base of the objects that answer the interface themselves.
#include <string>
#include <utility>
#include <vector>

#include "ZOVIVogCheck.h"

class ZOV_EXPORT ZOVVogBasicAdapter : public virtual ZOVIAllowUserInfo {
 public:
  ZOVVogBasicAdapter();
  ~ZOVVogBasicAdapter() override;

#define ZOV_VOG_BASIC_OVERRIDE(ret, name, params, args) ret name params override;
  ZOVIAllowUserInfo_OPS(ZOV_VOG_BASIC_OVERRIDE)
#undef ZOV_VOG_BASIC_OVERRIDE

 private:
  std::string _userComment;
  std::vector<std::pair<std::string, std::string>> _links;  // URL, name
};

#endif
