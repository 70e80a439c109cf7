// The document's naming graph: one scope per feature found by its tag, labels and ancestors as the
// journals recorded them, and the scopes patterns and mirrors answer through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVBrpScope.h"
#include "ZOVGeoFactory.h"
#include "ZOVBRepDecode.h"
#include "ZOVGmoDatumAdapter.h"
#include "ZOVHoleFixture.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMathBox.h"
#include "ZOVMathTransformation.h"
#include "ZOVILudDatum.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVIMmiFBDIColorMigration.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfResultBehaviourAdapter.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPattern.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecContainer.h"

namespace {

using GraphPart = pattfix::PocketBar;

// Checks what the document's naming graph holds after a small part is updated: nodes grouped in
// scopes, which are found by feature tag and report type. The usual path is to build the part,
// update it through padfix::UpdateFailure, take the graph with GraphOf, reach a scope and walk its
// nodes with GetNodes. The update has to come before scopes are read, since it is what fills them.
// Later tests reach the extension classes through ExtensionOf and Migration, and compare their
// answers with the graph's own.
ZOVBrpGraph* GraphOf(const ZOVISpecObject_var& iObject) { return ZOVMfGeometricalElement::GetGraph(iObject.get()); }

// An object that gives no attribute access yields a null handle, so a caller that goes on to use
// the result-out has to check it.
ZOVISpecObject_var ResultOut(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  return access ? access->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(), 0)
                : ZOVISpecObject_var();
}

int Tag(const ZOVISpecObject_var& iObject) { return ZOVMfGetDiezele(iObject.get()); }

// The part's rectangular pattern of its pocket, updated.
ZOVISpecObject_var BuiltRect(GraphPart& ioPart) {
  // EXPECT is used below because ASSERT cannot return from a function with a value. The pattern is
  // handed back even when its update failed, and the test then carries that failure.
  ZOVISpecObject_var pattern = ioPart.Rect();
  EXPECT_EQ("", padfix::UpdateFailure(pattern).key);
  return pattern;
}

// The pattern's extension answering the interface, as its host base class.
template <class Base, class Interface>
Base* ExtensionOf(const ZOVISpecObject_var& iFeature) {
  // The handle ends with this function, so the caller gets a plain pointer without a reference:
  // the tests keep the feature alive while they use it and do not release it. Null means either
  // that the interface is not answered or that the answer does not derive from Base, hence the
  // check after each call.
  ZOVVar<Interface> answer(iFeature.get());
  return answer ? dynamic_cast<Base*>(answer.get()) : nullptr;
}

TEST(PatternGraph, EveryFeatureOfTheDocumentFindsItsScopeByItsTag) {
  GraphPart part;
  ASSERT_EQ("", padfix::UpdateFailure(part.pocket).key);
  ZOVBrpGraph* graph = GraphOf(part.pocket);
  ASSERT_NE(nullptr, graph);
  // Two features of one document share one graph, so the pointers themselves can be compared.
  EXPECT_EQ(graph, GraphOf(part.bar));
  const struct {
    // The pocket is listed twice because it has two scopes under one tag, one for its result and
    // one for its own shape. The report type tells them apart.
    ZOVISpecObject_var feature;
    int type;
  } cases[] = {{part.bar, MfResultReport}, {part.pocket, MfResultReport}, {part.pocket, MfShapeReport}};
  for (const auto& c : cases) {
    ZOVBrpScope* scope = graph->FindScope(Tag(c.feature), c.type);
    ASSERT_NE(nullptr, scope);
    // Four ways lead to a scope: by tag, by feature through the services, by feature in the graph,
    // and by the static search. They have to give the very same object, not an equal one.
    EXPECT_EQ(ZOVMfGNServices::GetScope(c.feature.get(), c.type), scope);
    EXPECT_EQ(graph->FindScopeOf(c.feature.get(), c.type), scope);
    EXPECT_EQ(ZOVMfGeometricalElement::FindScope(c.feature.get(), c.type), scope);
    EXPECT_EQ((unsigned int)Tag(c.feature), scope->GetIdentifier());
    EXPECT_FALSE(scope->GetListOfGNNodes().empty());
  }
  // The result-out stands for its producer's result; it has no own shape.
  ZOVISpecObject_var out = ResultOut(part.pocket);
  ASSERT_TRUE(out);
  EXPECT_NE(Tag(part.pocket), Tag(out));
  // Two different tags reach one scope here, so a scope's identifier need not be the tag it was
  // looked up with.
  EXPECT_EQ(graph->FindScope(Tag(part.pocket)), graph->FindScope(Tag(out)));
  EXPECT_EQ(nullptr, graph->FindScope(Tag(out), MfShapeReport));
  EXPECT_EQ(nullptr, graph->FindScope(999999));
  EXPECT_EQ(nullptr, graph->FindScopeOf(nullptr));
  EXPECT_EQ(nullptr, ZOVMfGeometricalElement::FindScope(nullptr));
  // A known tag is not enough: the pocket has no scope of type 2.
  EXPECT_EQ(nullptr, graph->FindScope(Tag(part.pocket), 2));
  // Counting pointers shows that a scope appears in the list once, though several lookups lead to
  // it.
  const std::vector<ZOVBrpScope*> scopes = graph->GetScopes();
  for (const ZOVISpecObject_var& f : {part.bar, part.pocket})
    EXPECT_EQ(1, std::count(scopes.begin(), scopes.end(), graph->FindScope(Tag(f))));
}

TEST(PatternGraph, GetGraphAnswersTheDocumentsGraphAndFactory) {
  GraphPart part;
  ZOVBrpGraph* graph = nullptr;
  // Both the feature and the place for the graph are required; the factory argument may be left
  // out, as in the next call.
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::GetGraph(nullptr, &graph));
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::GetGraph(part.pocket.get(), nullptr));
  ZOVGeoFactory* factory = nullptr;
  ASSERT_EQ(S_OK, ZOVPrtPattern::GetGraph(part.pocket.get(), &graph, &factory));
  EXPECT_EQ(GraphOf(part.bar), graph);
  EXPECT_EQ(part.Factory(), factory);
  // The factory comes with a reference that the caller gives back. The guard is needed because the
  // EXPECT above does not stop the test on a null factory.
  if (factory) factory->Release();
  // The feature's document container is its part container.
  ZOVILinkableObject_var linkable(part.pocket.get());
  ASSERT_TRUE(linkable);
  EXPECT_TRUE(linkable->GetLinkedFeature()->IsEqual(part.pocket.get()));
  ZOVIContainerOfDocument_var document = linkable->GetContainerOfDocument();
  ASSERT_TRUE(document);
  ZOVListValZOVBaseUnknown_var containers;
  ASSERT_EQ(S_OK, document->ListContainers(containers));
  EXPECT_EQ(3, containers.Size());
  // The same container is the part's naming context, found from a feature or from itself.
  ZOVINamingContext_var naming = ZOVMfGetNamingContext(part.pocket.get());
  ASSERT_TRUE(naming);
  // The two handles are of different interfaces, so their base objects are compared instead of
  // their addresses.
  EXPECT_EQ(naming->GetBaseObject(), document->GetBaseObject());
  ZOVIContainerOfDocument_var itself = ZOVMfContainerOfDocument(document.get());
  ASSERT_TRUE(itself);
  EXPECT_EQ(itself->GetBaseObject(), document->GetBaseObject());
  // An object of a container that is no document has no graph.
  ZOVSpecContainer* plain = ZOVSpecContainer::Create("Loose");
  ZOVSpecObject* loose = ZOVSpecObject::Create("MechanicalFeature", plain, "Loose.1");
  ASSERT_NE(nullptr, loose);
  // The variable still holds the document's graph from the call above. Without this reset the null
  // check below would see that old pointer.
  graph = nullptr;
  EXPECT_TRUE(FAILED(ZOVPrtPattern::GetGraph(static_cast<ZOVISpecObject*>(loose), &graph)));
  EXPECT_EQ(nullptr, graph);
  // The object is released first, then its container is closed and released, so nothing outlives
  // the container it was created in.
  static_cast<ZOVISpecObject*>(loose)->Release();
  plain->Close();
  plain->Release();
}

TEST(PatternGraph, AGraphKeptAfterItsDocumentFindsNothing) {
  // Declared outside the block so that the container, and the graph it answers, is still held when
  // the part is destroyed at the block's end.
  ZOVIMfBrepContainer_var kept;
  int tag = 0;
  {
    GraphPart part;
    ASSERT_EQ("", padfix::UpdateFailure(part.pocket).key);
    ZOVListValZOVBaseUnknown_var containers;
    ASSERT_EQ(S_OK, ZOVMfContainerOfDocument(part.pocket.get())->ListContainers(containers));
    // The document lists containers of several kinds; the one wanted is recognised by the
    // interface it answers, not by its position.
    for (const ZOVBaseUnknown_var& c : containers)
      if (ZOVIMfBrepContainer_var brep = ZOVIMfBrepContainer_var(c.get())) kept = brep;
    ASSERT_TRUE(kept);
    // The tag is saved as a plain number because the feature itself goes away with the part.
    tag = Tag(part.pocket);
    // Shows that the tag is found while the document lives, so that the null answer after the
    // block comes from the document's end and not from a wrong tag.
    ASSERT_NE(nullptr, kept->GetGraph()->FindScope(tag));
  }
  ASSERT_NE(nullptr, kept->GetGraph());
  EXPECT_EQ(nullptr, kept->GetGraph()->FindScope(tag));
  EXPECT_TRUE(kept->GetGraph()->GetScopes().empty());
}

TEST(PatternGraph, LabelsAndAncestorsAreWhatTheJournalsRecorded) {
  GraphPart part;
  ASSERT_EQ("", padfix::UpdateFailure(part.pocket).key);
  ZOVBrpGraph* graph = GraphOf(part.pocket);
  ASSERT_NE(nullptr, graph);
  ZOVBrpScope* pocket = graph->FindScope(Tag(part.pocket));
  ZOVBrpScope* bar = graph->FindScope(Tag(part.bar));
  ASSERT_TRUE(pocket && bar);
  // A node of a face raises one of these three counters, and edges and vertices raise none. The
  // totals expected at the end are 1 + 1 + 6, so the pocket's scope holds 8 face nodes.
  int ends = 0, laterals = 0, fromBar = 0;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(pocket)) {
    SCOPED_TRACE(n.GetNode().name);
    EXPECT_NE(nullptr, n.GetFirstCell());
    std::vector<ZOVBrpObject> ancestors;
    graph->GetAncestorsNodes(n, ancestors);
    if (n.GetReportType() != MfNodeCreated) {
      EXPECT_EQ("", n.GetLabel());
      // A face the pad made, kept or cut by the pocket: the pad's node of it.
      if (n.GetNode().dimension == 2) {
        ASSERT_EQ(1u, ancestors.size());
        EXPECT_EQ(bar, ancestors[0].GetScope());
        // The names are matched by Designates, with the pad's name first, because a cut face
        // carries an added mark and so differs from the pad's own name for it.
        EXPECT_TRUE(ZOVMfNaming::Designates(ancestors[0].GetNode().name, n.GetNode().name));
        ZOVListValZOVISpecObject_var features;
        graph->GetAncestorsFeatures(n, features);
        ASSERT_EQ(1, features.Size());
        // The platform's lists count from 1, while the std::vector of ancestors counts from 0.
        EXPECT_TRUE(features[1]->IsEqual(part.bar.get()));
        ++fromBar;
      }
      continue;
    }
    // Created edges and vertices are left out: the counts and the ancestor rules below are about
    // faces.
    if (n.GetNode().dimension != 2) continue;
    if (n.GetNode().label == 1) {
      // The pocket's bottom: its end limit, made from no other cell.
      EXPECT_EQ("1", n.GetLabel());
      EXPECT_TRUE(ancestors.empty());
      ++ends;
    } else {
      // A wall: made from a line of the pocket's sketch, whose scope names it.
      EXPECT_EQ(0u, n.GetLabel().find("Lateral("));
      ASSERT_EQ(1u, ancestors.size());
      ZOVISpecObject_var sketch(static_cast<ZOVISpecObject*>(ancestors[0].GetScope()->GetFeature()));
      EXPECT_TRUE(ZOVISketch_var(sketch.get()));
      EXPECT_NE(std::string::npos, n.GetLabel().find(ancestors[0].GetNode().name));
      // The ancestor is one dimension lower than the wall: a line of the sketch, dimension 1,
      // gives a face, dimension 2.
      EXPECT_EQ(1, ancestors[0].GetNode().dimension);
      ++laterals;
    }
  }
  // The pocket stands at the bar's end: one of its walls is inside the bar.
  EXPECT_EQ(1, ends);
  EXPECT_EQ(1, laterals);
  EXPECT_EQ(6, fromBar);
}

TEST(PatternGraph, PatternAndMirrorFindTheirScopesInTheGraph) {
  mirrorfix::MirrorPlanes<GraphPart> part;
  ZOVISpecObject_var pattern = part.Rect();
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  ZOVBrpGraph* graph = GraphOf(pattern);
  ASSERT_NE(nullptr, graph);
  // In pattern mode the scope is the result-out's, which stands for the pattern's result.
  ASSERT_NE(0, ZOVIPrtPatternObj_var(pattern.get())->CheckPatternMode());
  ZOVIGeometricalElement_var element(pattern.get());
  ASSERT_TRUE(element);
  EXPECT_EQ(graph->FindScope(Tag(ResultOut(pattern))), element->GetScope());
  // Needed beside the comparison above, which two null scopes would also pass.
  EXPECT_NE(nullptr, element->GetScope());

  // A second part makes a second document with a graph of its own, which is why the mirror's scope
  // is looked up below through GraphOf(mirror) and not in the pattern's graph.
  mirrorfix::MirrorPlanes<GraphPart> other;
  ZOVISpecObject_var mirror = other.Mirror(other.PlaneX(30), {other.pocket});
  ASSERT_TRUE(mirror);
  ASSERT_EQ("", padfix::UpdateFailure(mirror).key);
  ZOVIGeometricalElement_var mirrored(mirror.get());
  ASSERT_TRUE(mirrored);
  ZOVBrpScope* scope = mirrored->GetScope();
  ASSERT_NE(nullptr, scope);
  // Unlike the pattern, the mirror is found under its own tag, with no result-out in between.
  EXPECT_EQ(GraphOf(mirror)->FindScope(Tag(mirror)), scope);
  EXPECT_EQ(ZOVMfGNServices::GetScope(mirror.get()), scope);
}

TEST(PatternGraph, TwoFeaturesOfOneProfileRelateTheirCreatedCellsByLabel) {
  GraphPart part;
  ZOVISketch_var sketch = part.RectangleSketch(20, 2, 30, 8, 10);
  ZOVISpecObject_var shallow = part.Pocket(sketch, 3);
  ZOVISpecObject_var deep = part.Pocket(sketch, 6);
  // Only the deeper pocket is updated by name; the shallow one is built with it, as the check of
  // both scopes below requires.
  ASSERT_EQ("", padfix::UpdateFailure(deep).key);
  ZOVBrpGraph* graph = GraphOf(deep);
  ASSERT_NE(nullptr, graph);
  // The shape scopes are compared, not the result scopes: a pocket's own shape has both caps and
  // all four walls, whatever the bar leaves of them.
  ZOVBrpScope* from = graph->FindScope(Tag(deep), MfShapeReport);
  ZOVBrpScope* to = graph->FindScope(Tag(shallow), MfShapeReport);
  ASSERT_TRUE(from && to);
  // With a null translator the labels are compared as they stand. The depths, 6 and 3, do not
  // enter the labels, so the two bottoms still match.
  const auto pairs = ZOVBrpGraph::RelateByLabels(from, to, nullptr);
  // Both caps and the four walls; the corners share their cap's label and stay unrelated.
  int faces = 0;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.first.GetNode().name);
    EXPECT_EQ(p.first.GetLabel(), p.second.GetLabel());
    EXPECT_EQ(p.first.GetNode().dimension, p.second.GetNode().dimension);
    EXPECT_NE(nullptr, p.second.GetFirstCell());
    EXPECT_NE(0, p.first.GetNode().dimension);
    // Pairs may also join edges, so the faces are counted apart: 2 caps and 4 walls make 6.
    if (p.first.GetNode().dimension == 2) ++faces;
  }
  EXPECT_EQ(6, faces);
  // Labels written in other terms relate nothing.
  EXPECT_TRUE(ZOVBrpGraph::RelateByLabels(from, to, [](const std::string& l) { return l + "?"; }).empty());
  EXPECT_TRUE(ZOVBrpGraph::RelateByLabels(from, nullptr, nullptr).empty());
}

// The adapter is reached through GetImpl, where ExtensionOf casts the interface's answer itself. A
// feature that does not answer the interface gives null, which the last part of the colour test
// relies on.
ZOVMmrFBDIColorMigrationAdapter* Migration(const ZOVISpecObject_var& iFeature) {
  ZOVIMmiFBDIColorMigration_var migration(iFeature.get());
  return migration ? dynamic_cast<ZOVMmrFBDIColorMigrationAdapter*>(migration->GetImpl()) : nullptr;
}

TEST(PatternGraph, ColourMigrationWritesTheCopiedNodesOnThePatternsScope) {
  GraphPart part;
  ZOVISpecObject_var pattern = BuiltRect(part);
  ZOVMmrFBDIColorMigrationAdapter* migration = Migration(pattern);
  ASSERT_NE(nullptr, migration);
  unsigned char migrate = 0;
  int mode = 0;
  ASSERT_EQ(S_OK, migration->GetColorMigration(&migrate, &mode));
  ASSERT_EQ(1, migrate);
  // Writes the copy information into the nodes of the pattern's scope, so it has to run before the
  // loop below reads them.
  ASSERT_EQ(S_OK, migration->SetGenerCopyInformationOnScopeNodes());
  ZOVBrpGraph* graph = GraphOf(pattern);
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(pattern.get());
  ASSERT_TRUE(graph && scope);
  int copies = 0;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(scope)) {
    SCOPED_TRACE(n.GetNode().name);
    int type = -1;
    std::vector<ZOVBrpObject> copied;
    const bool held = graph->GetGenerCopyInformation(n, type, copied);
    // Cells that the pattern kept or modified are not copies, so they must hold no information
    // even after the writing above.
    if (n.GetReportType() != MfNodeCreated) {
      EXPECT_FALSE(held);
      continue;
    }
    // A created node without copy information is passed over here; the total of three faces after
    // the loop catches a face that should have had some.
    if (!held) continue;
    EXPECT_EQ(mode, type);
    ASSERT_FALSE(copied.empty());
    // The originals lie in the scope of another feature: a copy never names a node of the pattern
    // itself as its source.
    for (const ZOVBrpObject& c : copied) EXPECT_NE(scope, c.GetScope());
    if (n.GetNode().dimension == 2) ++copies;
  }
  // The two copies of the pocket, side by side with it: both bottoms and the last copy's wall.
  EXPECT_EQ(3, copies);
  // Shared by two cases: the pattern's scope after clearing, and the scope of a feature that does
  // not migrate.
  auto holdsNone = [&](ZOVBrpScope* iScope) {
    for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(iScope)) {
      int type = -1;
      std::vector<ZOVBrpObject> copied;
      EXPECT_FALSE(graph->GetGenerCopyInformation(n, type, copied)) << n.GetNode().name;
    }
  };
  graph->ClearGenerCopyInformation(scope);
  holdsNone(scope);
  // A feature that does not migrate its colours holds no copy information.
  if (ZOVMmrFBDIColorMigrationAdapter* padMigration = Migration(part.bar)) {
    // The call still succeeds for such a feature; it just writes nothing.
    EXPECT_EQ(S_OK, padMigration->SetGenerCopyInformationOnScopeNodes());
    holdsNone(ZOVMfGNServices::GetScope(part.bar.get()));
  }
}

TEST(PatternGraph, ResultBehaviourTellsWhereThePatternsNodesComeFrom) {
  GraphPart part;
  ZOVISpecObject_var pattern = BuiltRect(part);
  auto* base = ExtensionOf<ZOVMfResultBehaviourAdapter, ZOVIMfResultBehaviour>(pattern);
  ASSERT_NE(nullptr, base);
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(pattern.get());
  ZOVBrpScope* pocket = ZOVMfGNServices::GetScope(part.pocket.get());
  ASSERT_TRUE(scope && pocket);
  int copies = 0;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(scope)) {
    // Created faces are the copied ones. Kept and modified faces come from elsewhere and would not
    // lead to the pocket's scope.
    if (n.GetReportType() != MfNodeCreated || n.GetNode().dimension != 2) continue;
    SCOPED_TRACE(n.GetNode().name);
    std::vector<ZOVBrpObject> ancestors;
    ASSERT_EQ(S_OK, base->GetAncestorsNodes(n, ancestors));
    ASSERT_EQ(1u, ancestors.size());
    EXPECT_EQ(pocket, ancestors[0].GetScope());
    ZOVListValZOVISpecObject_var features;
    ASSERT_EQ(S_OK, base->GetAncestorsFeatures(n, features));
    ASSERT_EQ(1, features.Size());
    EXPECT_TRUE(features[1]->IsEqual(part.pocket.get()));
    ++copies;
  }
  // The same three faces as in the colour test, two bottoms and one wall, reached here through
  // ancestors instead of copy information.
  EXPECT_EQ(3, copies);
  // A node of another feature's scope is not the pattern's to answer.
  std::vector<ZOVBrpObject> none;
  // The node is a valid one of the same graph; it is refused for its scope, and the output list
  // stays empty.
  EXPECT_EQ(E_FAIL, base->GetAncestorsNodes(ZOVBrpGraph::GetNodes(pocket).front(), none));
  EXPECT_TRUE(none.empty());
  ZOVISpecObject_var holder, operated;
  ASSERT_EQ(S_OK, base->GetAlgoConfigHolder(holder));
  EXPECT_TRUE(holder->IsEqual(pattern.get()));
  ZOVISpecObject_var exposed;
  ASSERT_EQ(S_OK, base->GetExposedFeature(exposed));
  EXPECT_TRUE(exposed->IsEqual(pattern.get()));
  EXPECT_EQ(E_FAIL, base->HasScopeFromVisibleChild());
  ASSERT_EQ(S_OK, base->GetOperatedFeature(operated));
  // The pocket's result-out: what enters the pattern.
  EXPECT_TRUE(operated->IsEqual(ResultOut(part.pocket).get()));
}

// The naming answers of the result behaviour's base: the copies bridge into the pocket's scope;
// the faces' names, and the created nodes' labels marked with the pattern's key; the master and
// initial features. An unbuilt pattern has no node to bridge from.
TEST(PatternGraph, ResultBehaviourNamesThePatternsFacesAndItsBridges) {
  GraphPart part;
  ZOVISpecObject_var fresh = part.Rect();
  auto* unbuilt = ExtensionOf<ZOVMfResultBehaviourAdapter, ZOVIMfResultBehaviour>(fresh);
  ASSERT_NE(nullptr, unbuilt);
  ZOVUnicodeString key;
  // Asked before the update on purpose: the pattern exists, but no scope has been filled for it
  // yet.
  EXPECT_EQ(E_FAIL, unbuilt->HasBridge());

  ZOVISpecObject_var pattern = fresh;
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  // The adapter obtained before the update is used again, so its answers must follow the feature's
  // present state and not what it was when the adapter was fetched.
  auto* base = unbuilt;
  EXPECT_EQ(S_OK, base->HasBridge());
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(pattern.get());
  ASSERT_TRUE(scope);
  ASSERT_EQ(S_OK, base->GetKey(key));
  // The key is "#" followed by the scope's identifier: identifier 12 would give "#12".
  EXPECT_EQ("#" + std::to_string(scope->GetIdentifier()), std::string(key.ConvertToChar()));
  int faces = 0, labels = 0;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(scope)) {
    SCOPED_TRACE(n.GetNode().name);
    ZOVUnicodeString syntax, byCell, label;
    if (n.GetNode().dimension != 2) {
      // Edges and vertices have no face name, whether they are asked for by node or by cell.
      EXPECT_EQ(E_FAIL, base->SyntaxeFsur(n, syntax));
      EXPECT_EQ(E_FAIL, base->SyntaxeFsur(n.GetFirstCell(), byCell));
      continue;
    }
    ++faces;
    ASSERT_EQ(S_OK, base->SyntaxeFsur(n, syntax));
    EXPECT_EQ(n.GetNode().name, std::string(syntax.ConvertToChar()));
    // The overload that takes a cell has to find its way back to the node and give the same name.
    ASSERT_EQ(S_OK, base->SyntaxeFsur(n.GetFirstCell(), byCell));
    EXPECT_EQ(std::string(syntax.ConvertToChar()), std::string(byCell.ConvertToChar()));
    if (n.GetReportType() == MfNodeCreated) {
      ++labels;
      ASSERT_EQ(S_OK, base->CreateGNExtendedLabel(n, label));
      // The extended label is the key, a colon and the node's own label: with key "#12" and label
      // "L" it reads "#12:L".
      EXPECT_EQ(std::string(key.ConvertToChar()) + ":" + n.GetLabel(), std::string(label.ConvertToChar()));
    } else {
      EXPECT_EQ(E_FAIL, base->CreateGNExtendedLabel(n, label));
    }
  }
  // Equal counts mean that the scope has as many face nodes as the resulting body has faces.
  EXPECT_EQ(padfix::BodyOut(pattern)->GetNbCells(2), faces);
  // Without a created face the label checks in the loop would not have run at all.
  EXPECT_GT(labels, 0);
  // A node of the pocket's scope is not the pattern's.
  ZOVUnicodeString other;
  ZOVBrpScope* pocket = ZOVMfGNServices::GetScope(part.pocket.get());
  ASSERT_TRUE(pocket);
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(pocket))
    if (n.GetNode().dimension == 2) EXPECT_EQ(E_FAIL, base->SyntaxeFsur(n, other));
  ZOVISpecObject_var master, initial;
  ASSERT_EQ(S_OK, base->GetValidMasterFeature(master));
  EXPECT_TRUE(master->IsEqual(pattern.get()));
  ASSERT_EQ(S_OK, base->GetValidInitialFeature(initial));
  EXPECT_FALSE(initial->IsEqual(pattern.get()));
  ZOVIShapeInOutAccess_var below(initial.get());
  // The first feature may answer no in-out access or answer it with nothing before it; both end
  // the walk.
  EXPECT_FALSE(below && below->GetFeatureInOnCurrentContext()) << "the walk ends at the first feature";
}

// A datum of the result moved by a transformation: the result's volume, its box shifted.
TEST(PatternGraph, APatternsMovedDatumHoldsItsResultMoved) {
  GraphPart part;
  ZOVISpecObject_var pattern = BuiltRect(part);
  auto* base = ExtensionOf<ZOVGmoDatumAdapter, ZOVILudDatum>(pattern);
  ASSERT_NE(nullptr, base);
  ZOVISpecObject_var made;
  ASSERT_EQ(S_OK, base->ConvertTransfoToDatum(ZOVMathTransformation(ZOVMathVector(0, 0, 50)), made));
  ASSERT_TRUE(made);
  ZOVIGeometricalElement_var element(made.get());
  ASSERT_TRUE(element);
  auto* moved = dynamic_cast<ZOVBody*>(element->GetBodyResult().get());
  ZOVBody* result = padfix::BodyOut(pattern);
  ASSERT_TRUE(moved && result);
  // Compared with the result as it stands, since a move may change the position but not the
  // volume.
  EXPECT_NEAR(padfix::Volume(result), padfix::Volume(moved), 1e-6);
  const ZOVMathBox a = result->GetBoundingBox(), b = moved->GetBoundingBox();
  // The shift shows along z, where 50 was added, while the next line checks that x has not moved.
  EXPECT_NEAR(a.GetLow().GetZ() + 50, b.GetLow().GetZ(), 1e-6);
  EXPECT_NEAR(a.GetHigh().GetX(), b.GetHigh().GetX(), 1e-6);
  // A shear is no move of a solid.
  double shear[9] = {1, 0.5, 0, 0, 1, 0, 0, 0, 1};
  ZOVISpecObject_var none;
  // The matrix has determinant 1 and so would keep the volume; it is refused because it changes
  // angles, and the output stays null.
  EXPECT_EQ(E_FAIL, base->ConvertTransfoToDatum(ZOVMathTransformation(shear, ZOVMathVector(0, 0, 0)), none));
  EXPECT_FALSE(none);
}

TEST(PatternGraph, APatternsDatumIsJournalledAsTheCopyOfItsResult) {
  GraphPart part;
  ZOVISpecObject_var pattern = BuiltRect(part);
  auto* base = ExtensionOf<ZOVGmoDatumAdapter, ZOVILudDatum>(pattern);
  ASSERT_NE(nullptr, base);
  // The pattern is no datum itself: the conversion below makes a separate feature and leaves the
  // pattern as it was.
  EXPECT_EQ(E_FAIL, base->IsADatum());
  ZOVISpecObject_var made;
  ASSERT_EQ(S_OK, base->ConvertToDatum(made));
  ASSERT_TRUE(made);
  ZOVBody* result = padfix::BodyOut(pattern);
  ASSERT_NE(nullptr, result);
  ZOVRoxJournalList journal;
  // The refused calls come first and use the same journal, so an item written by one of them would
  // upset the count below.
  EXPECT_EQ(E_FAIL, base->InsertInJournal(nullptr, made));
  EXPECT_EQ(E_FAIL, base->InsertInJournal(&journal, ZOVISpecObject_var()));
  ASSERT_EQ(S_OK, base->InsertInJournal(&journal, made));
  ZOVListPtrZOVRoxJournalItem items;
  journal.GetItems(items);
  int cells = 0;
  // Vertices, edges, faces and volumes all count. A plain box would give 8 + 12 + 6 + 1 = 27 cells
  // and so 27 items.
  for (int dim = 0; dim <= 3; ++dim) cells += result->GetNbCells(dim);
  ASSERT_EQ(cells, items.Size());
  // Each datum cell lies where the result cell it copies lies.
  for (ZOVRoxJournalItem* item : items) {
    // An item ties exactly one result cell to one datum cell, and is a modification, not a
    // creation: the copy goes on from the original.
    ASSERT_EQ(ZOVRoxModification, item->GetType());
    ASSERT_EQ(1, item->GetFirstObjs()->Size());
    ASSERT_EQ(1, item->GetLastObjs()->Size());
    auto* from = dynamic_cast<ZOVCell*>((*item->GetFirstObjs())[1]);
    auto* to = dynamic_cast<ZOVCell*>((*item->GetLastObjs())[1]);
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->GetDimension(), to->GetDimension());
    // The datum has cells of its own; sharing those of the result would pass the position check
    // below.
    EXPECT_NE(from, to);
    // Positions are compared at the vertices, where a single point tells where the cell lies.
    if (from->GetDimension() == 0)
      EXPECT_LT(dynamic_cast<ZOVVertex*>(from)->GetMathPoint().DistanceTo(dynamic_cast<ZOVVertex*>(to)->GetMathPoint()),
                1e-9);
  }
}

}  // namespace

namespace {

TEST(PatternGraph, AMirroredHolesWallHasTheAxisItsHoleGivesIt) {
  holefix::HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 10);
  ASSERT_EQ("", padfix::UpdateFailure(hole).key);
  // The body with its hole mirrored about its side x = 20: the hole's image is at (35, 5).
  ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                             ->CreateSketch(ZOVMathPoint(20, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
  // The sketch's axes are y and z, so its plane is x = 20, the side the block shares with its
  // image.
  ZOVISpecObject_var plane;
  ASSERT_EQ(S_OK, datum->GetPlaneElement(plane));
  ZOVISpecObject_var mirror = part.PartFactory()->CreateMirror(plane);
  ASSERT_TRUE(mirror);
  ASSERT_EQ("", padfix::UpdateFailure(mirror).key);
  // The halves touch at x = 20 without overlapping, so joining them gives exactly twice the
  // volume. An x of 5 goes to 2 * 20 - 5 = 35.
  ASSERT_NEAR(2 * padfix::Volume(padfix::BodyOut(hole)), padfix::Volume(padfix::BodyOut(mirror)), 1e-6);
  ZOVIShapeFeaturePropertiesPro_var pro(mirror.get());
  ASSERT_TRUE(pro);
  // The source feature is held by reference, which is fine while the hole and the part outlive the
  // table. The wall's point, x = 37, lies 2 from the image's centre at 35.
  const struct {
    const char* name;
    ZOVMathPoint at;
    const ZOVISpecObject_var& from;
    int axis;
  } cases[] = {{"the mirrored hole's wall", ZOVMathPoint(37, 5, 15), hole, 1},
               {"the mirrored block's top", ZOVMathPoint(38, 18, 20), part.block, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(mirror, c.at, 2);
    ASSERT_TRUE(face);
    ZOVListValZOVISpecObject_var features;
    ZOVMfGetAssociatedFeatures(face.get(), features);
    ASSERT_GE(features.Size(), 2);
    // Order matters: the mirror that made the face comes first, and the feature it was mirrored
    // from follows somewhere after it.
    EXPECT_TRUE(features[1]->IsEqual(mirror.get()));
    EXPECT_TRUE(features.Locate(c.from));
    ZOVBaseUnknown_var element(face.get());
    // The round wall answers 1 and the flat top 0, though both faces come out of the same mirror.
    EXPECT_EQ(c.axis, pro->HasAnAxis(element));
  }
  // Nothing is associated with an object that is no element.
  ZOVListValZOVISpecObject_var none;
  ZOVMfGetAssociatedFeatures(mirror.get(), none);
  EXPECT_EQ(0, none.Size());
}

}  // namespace

namespace {

TEST(PatternGraph, AFaceCutTwiceComesFromTheFeatureThatCutItBefore) {
  GraphPart part;
  ZOVISpecObject_var second = part.Pocket(part.RectangleSketch(40, 2, 44, 6, 10), 3);
  ASSERT_EQ("", padfix::UpdateFailure(second).key);
  ZOVBrpGraph* graph = GraphOf(second);
  ASSERT_NE(nullptr, graph);
  ZOVBrpScope* scope = graph->FindScope(Tag(second));
  ASSERT_NE(nullptr, scope);
  // The bar's top, cut by the first pocket and then by this one: it enters as the first pocket
  // left it (each name keeps the last feature's mark only).
  const std::string top = "#" + std::to_string(Tag(part.bar)) + ":End()";
  // With tags 5 for the bar and 7 for the first pocket this reads "#5:End()~m#7". If the second
  // pocket has tag 9, its node is "#5:End()~m#9" and not a name with both marks.
  const std::string first = top + "~m#" + std::to_string(Tag(part.pocket));
  int found = 0;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(scope)) {
    if (n.GetNode().name != top + "~m#" + std::to_string(Tag(second))) continue;
    ++found;
    EXPECT_EQ(MfNodeModified, n.GetReportType());
    std::vector<ZOVBrpObject> ancestors;
    graph->GetAncestorsNodes(n, ancestors);
    ASSERT_EQ(1u, ancestors.size());
    // The ancestor is the step just before, not the bar, though the bar's tag is the one at the
    // head of the name.
    EXPECT_EQ(graph->FindScope(Tag(part.pocket)), ancestors[0].GetScope());
    EXPECT_EQ(first, ancestors[0].GetNode().name);
  }
  // Rules out that the loop met no such node and so compared nothing.
  EXPECT_EQ(1, found);
}

}  // namespace

// Nodes of one label in the pattern's scope (the instances' copies of one created face) find each
// other, and only each other; a kept node or another feature's node has no label to compare.
TEST(PatternGraph, NodesOfOneLabelAreSimilar) {
  GraphPart part;
  ZOVISpecObject_var pattern = BuiltRect(part);
  auto* base = ExtensionOf<ZOVMfResultBehaviourAdapter, ZOVIMfResultBehaviour>(pattern);
  ASSERT_NE(nullptr, base);
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(pattern.get());
  ASSERT_TRUE(scope);
  const std::vector<ZOVBrpObject> nodes = ZOVBrpGraph::GetNodes(scope);
  int created = 0;
  for (const ZOVBrpObject& n : nodes) {
    SCOPED_TRACE(n.GetNode().name);
    std::vector<ZOVBrpObject> similar;
    if (n.GetLabel().empty()) {
      // A node without a label is refused, not answered with an empty list, which would mean that
      // no other node shares its label.
      EXPECT_EQ(E_FAIL, base->GetSimilarKeyNodes(n, similar));
      continue;
    }
    ++created;
    ASSERT_EQ(S_OK, base->GetSimilarKeyNodes(n, similar));
    // The expected number is counted afresh over the whole scope: same dimension, same label,
    // another tag. Of three nodes with one label, each would find the other two.
    size_t expected = 0;
    for (const ZOVBrpObject& m : nodes)
      if (m.GetNode().tag != n.GetNode().tag && m.GetNode().dimension == n.GetNode().dimension && m.GetLabel() == n.GetLabel())
        ++expected;
    EXPECT_EQ(expected, similar.size());
    for (const ZOVBrpObject& m : similar) {
      EXPECT_EQ(n.GetLabel(), m.GetLabel());
      // The node asked about is not in its own answer.
      EXPECT_NE(n.GetNode().tag, m.GetNode().tag);
      EXPECT_EQ(scope, m.GetScope());
    }
  }
  EXPECT_GT(created, 0);
  ZOVBrpScope* pocket = ZOVMfGNServices::GetScope(part.pocket.get());
  ASSERT_TRUE(pocket);
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(pocket)) {
    std::vector<ZOVBrpObject> similar;
    // Asked for all of the pocket's nodes, its created ones included, so it is the scope that
    // decides.
    EXPECT_EQ(E_FAIL, base->GetSimilarKeyNodes(n, similar));
  }
}
