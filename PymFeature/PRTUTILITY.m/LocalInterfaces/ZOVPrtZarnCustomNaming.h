#ifndef ZOVPrtZarnCustomNaming_h
#define ZOVPrtZarnCustomNaming_h
// Fillets, the chamfer, the draft and the hole answer the knowledge engine's custom naming: named
// by a rule when the part's functional services say so; the other answers are fixed.
#include "ZOVIZarnCustomNaming.h"

class ZOVPrtZarnCustomNaming : public virtual ZOVIZarnCustomNaming {
  ZOVDeclareClass;

 public:
  ZOVPrtZarnCustomNaming();
  ~ZOVPrtZarnCustomNaming() override;
  int IsNamedByRule() override;
  int IsNameEditable() override { return 0; }
  int IsNameLocked() override { return 0; }
  ZOVUnicodeString GetRuleName() override { return ZOVUnicodeString(); }
  ZOVBaseUnknown_var GetRuleContext() override { return ZOVBaseUnknown_var(); }
};

#endif
