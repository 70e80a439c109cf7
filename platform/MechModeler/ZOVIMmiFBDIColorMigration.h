#ifndef ZOVIMmiFBDIColorMigration_h
#define ZOVIMmiFBDIColorMigration_h
// Whether the colours of a feature's source faces migrate onto the faces it makes (copies of a
// pattern): a flag and the migration mode, the node type of the scope nodes that take the colours.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

// The host's node types of a migration (none: nothing migrates).
enum ZOVMmrNodeType { ZOVMmrNodeTypeNone = 0, ZOVMmrNodeTypeToBeDeclared = 1 };

#define ZOVIMmiFBDIColorMigration_OPS(X) \
  X(HRESULT, GetColorMigration, (unsigned char* oMigrate, int* oMode), (oMigrate, oMode))
#define ZOVIMmiFBDIColorMigration_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiFBDIColorMigration_OPS(X)
ZOVDeclareInterface(ZOVIMmiFBDIColorMigration, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiFBDIColorMigration_OPS, "")

class ZOVBrpScope;

// Base of a feature type's answer: no migration (0 and 0).
class ZOV_EXPORT ZOVMmrFBDIColorMigrationAdapter : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVMmrFBDIColorMigrationAdapter();
  ~ZOVMmrFBDIColorMigrationAdapter() override;
  virtual HRESULT GetColorMigration(unsigned char* oMigrate, int* oMode);
  // Writes the feature's copy information on the nodes of its scope (null: the feature's result
  // scope) in the document's naming graph: with migration, each node the feature created from
  // other cells gets the answer's mode as node type and those cells' nodes as what it copies; the
  // scope's earlier information is dropped first. E_FAIL without graph or scope, or when the
  // answer fails.
  virtual HRESULT SetGenerCopyInformationOnScopeNodes(ZOVBrpScope* iScope = nullptr);
};

#endif
