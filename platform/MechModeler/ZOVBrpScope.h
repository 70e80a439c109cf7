#ifndef ZOVBrpScope_h
#define ZOVBrpScope_h
// A naming view over a feature's procedural report: its scope is the named cells of one body it
// holds (its result, or its own shape), each a node telling what the feature did to it.
//
// A node's report type reads the name (ZOVMfProcReport.h): created (1) when the name records a
// creation by this feature ("#F:Role(...)", also with its own mark: a cell its own combine step
// changed), modified (3) when it carries this feature's mark on another's cell
// ("~m#F"), drafted (2) for a modification by a draft feature, kept (0) otherwise. Its creator is
// the feature whose creation the name records (its naming identifier), its label the input that
// generated a created cell: 1 for an end cap, 2 for a start cap of a sketch-based feature, else 0.
// A node's ancestors in another scope are that scope's nodes that name the same thing (the names
// agree up to their modification marks).
//
// A label scope is held by the naming graph under a tag (ZOVBrpGraph::CreateScope): the scope of a
// geometrical element whose build labels its own cells. Its nodes are the ones the build created,
// each with a text label and the cell it stands for, in the body added to the scope.
#include <string>
#include <vector>

#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVMfProcReportExt;
class ZOVSpecObject;

enum ZOVMfNodeReportType { MfNodeKept = 0, MfNodeCreated = 1, MfNodeDrafted = 2, MfNodeModified = 3 };

struct ZOV_EXPORT ZOVBrpNode {
  unsigned int tag = 0;  // the cell's persistent tag
  int dimension = 0;
  std::string name;      // its primary name
  int reportType = MfNodeKept;
  unsigned int creator = 0;  // naming identifier of the creating feature (0: none recorded)
  int label = 0;
  std::string record;  // for a created node, its creation record: the name after "#F:" ("Lateral(...)")
};

class ZOV_EXPORT ZOVBrpScope {
 public:
  ZOVBrpScope(ZOVMfProcReportExt* iReport, int iReportType) : _report(iReport), _type(iReportType) {}
  // A label scope under that tag (its identifier).
  explicit ZOVBrpScope(unsigned int iTag) : _report(nullptr), _type(0), _tag(iTag) {}
  bool IsLabelScope() const { return _report == nullptr; }
  // Label scopes: a new node (a created node, not a modification node) labelled iLabel, standing for
  // the cell; the body the scope names (its nodes' cells are found in it; null: none).
  ZOVBrpNode CreateNode(const std::string& iLabel, ZOVCell* iObject);
  void AddAssociatedObject(ZOVBody* iBody);
  ZOVBody* GetAssociatedBody() const { return _body.get(); }
  ZOVSpecObject* GetFeature() const;
  unsigned int GetIdentifier() const;
  // The nodes of the body the feature holds now (faces, then edges, then vertices, in the body's
  // order); empty when it holds none or it was stored without names.
  std::vector<ZOVBrpNode> GetListOfGNNodes() const;
  // The number of those nodes: every one for the topology type 0, else those of cells of dimension
  // iTopologyType - 1 (1 vertices, 2 edges, 3 faces).
  int GetNbNodes(int iTopologyType) const;
  // The cell a node stands for in the body held now, or null.
  ZOVCell* GetFirstCell(const ZOVBrpNode& iNode) const;
  // The nodes of this scope that name what iNode names (a node of another scope).
  std::vector<ZOVBrpNode> GetAncestors(const ZOVBrpNode& iNode) const;
  // The nodes of this scope standing for the cell (by its tag).
  std::vector<ZOVBrpNode> FindNodesAssociatedToObject(const ZOVCell* iCell) const;
  // The group of cells of the body held now that iNode (a node of another scope) became here: the
  // cells its ancestors stand for, each once, appended (borrowed). Returns how many were appended.
  int UnGroup(const ZOVBrpNode& iNode, ZOVListPtrZOVCell& ioCells) const;

 private:
  ZOVMfProcReportExt* _report;  // the scope lives with it (null: a label scope)
  int _type;
  unsigned int _tag = 0;
  std::vector<ZOVBrpNode> _nodes;
  ZOVBody_var _body;
};

class ZOV_EXPORT ZOVMfGNServices {
 public:
  // The scope of a feature's result (MfResultReport) or own shape (MfShapeReport); borrowed, valid
  // as long as the feature. Null for an object that is no feature.
  static ZOVBrpScope* GetScope(ZOVBaseUnknown* iFeature, int iReportType = 0);
  // The B-rep objects of a body that a B-rep object (ZOVIBRepAccess) stands for, as decoded accesses
  // of the feature whose current result is the body, appended: mode 0 its own cells found in the body,
  // 1 the cells the body's feature made from them (ZOVGetGeneratedBReps). E_INVALIDARG without object
  // or body; throws ZOVReportInternalError when no feature holds the body.
  static HRESULT UnGroup(ZOVBaseUnknown* iBRep, ZOVBody* iBody, int iMode, ZOVListValZOVBaseUnknown_var& ioBReps);
};

#endif
