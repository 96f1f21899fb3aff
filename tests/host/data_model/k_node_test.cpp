/*
 * Builds small KNode trees by hand and checks how they convert values, insert, search, link and
 * forward to an element, and whether they survive being saved and loaded. TreeWithEveryType
 * supplies the tree for the file tests and ExpectSameTree compares two trees recursively. The
 * round trip reads that tree back from two file forms, while the truncation test shortens the
 * saved file.
 */
#include "host/data_model/bns_node.h"
#include "host/toolkit/xml_document.h"

#include "tests/support/testing.h"

using testing::ElementsAre;

namespace {

std::unique_ptr<KNode> TreeWithEveryType()
{
    auto root = std::make_unique<KNode>(7);
    KNode* child = root->InsertNode(KNode::kAppend, 2);
    root->InsertNode(KNode::kAppend, 1)->SetData("文本", "一\n二");
    child->InsertNode(KNode::kAppend, 3)->SetData("文本", "一\n二");
    const CAny values[] = {{}, true, 3, 2.5, "3", osg::Vec3d(1, 2, 3.25), osg::Matrixd::translate(4, 5, 6)};
    // The key is 9 minus the type number, so type 3 is stored under 键6 and values of different
    // types do not overwrite each other. The number 3 and the text "3" print alike, so only a form
    // that keeps the type tells them apart.
    for (const CAny& value : values)
        child->SetData(u"键%1"_s.arg(9 - int(value.GetType())), value);
    return root;
}

void ExpectSameTree(const KNode& actual, const KNode& expected)
{
    EXPECT_EQ(actual.GetTag(), expected.GetTag());
    // The comparison runs in list order, so equal entries in another order fail too.
    EXPECT_TRUE(std::ranges::equal(actual.GetDataList(), expected.GetDataList(),
                                   [](auto& a, auto& b) { return a.key == b.key && a.value == b.value; }));
    // The ASSERT leaves this call before the loop can ask expected for a child it lacks.
    ASSERT_EQ(actual.GetNodeCount(), expected.GetNodeCount());
    for (int i = 0; i < actual.GetNodeCount(); ++i) {
        EXPECT_EQ(actual.GetNode(i)->GetParent(), &actual);
        ExpectSameTree(*actual.GetNode(i), *expected.GetNode(i));
    }
}

} // namespace

TEST(Any, TextReadsAsNumberAndBool)
{
    EXPECT_EQ(CAny("2.5").ToDouble(), 2.5);
    EXPECT_EQ(CAny("2.5").ToInt(), 2);
    EXPECT_TRUE(CAny("1").ToBool() && CAny("True").ToBool());
    EXPECT_FALSE(CAny("0").ToBool() || CAny("false").ToBool() || CAny().ToBool());
    EXPECT_EQ(CAny(2.5).GetStringValue(2), "2.50");
    EXPECT_EQ(KNode().GetText("absent"), "");
}

TEST(KNode, InsertsAtItsPositionsAndWalksInPreOrder)
{
    KNode root;
    KNode* first = root.InsertNode(KNode::kAppend, 1);
    KNode* front = root.InsertNode(KNode::kFront, 2);
    // front has no children yet, so true makes this call add the node; the next call must find
    // that one, not add a second.
    KNode* below = front->FindSubNode(1, true);
    EXPECT_EQ(front->FindSubNode(1, true), below);
    EXPECT_EQ(root.FindSubNode(9, false), nullptr);
    EXPECT_THAT(root.GetAllNode(), ElementsAre(front, below, first));
    EXPECT_THAT(root.GetAllNode(1), ElementsAre(below, first));
}

TEST(KNode, ALinkEndsWithEitherNode)
{
    KNode root;
    KNode* a = root.InsertNode(KNode::kAppend, 1);
    KNode* b = root.InsertNode(KNode::kAppend, 1);
    KNode* tower = root.InsertNode(KNode::kAppend, 2);
    // b is linked twice but must appear once among the tower's link parents.
    for (KNode* section : {a, b, b})
        section->AddLink("TowerGROUP", tower);
    EXPECT_TRUE(std::ranges::equal(tower->GetLinkParents(), std::array{a, b}));

    a->RemoveFromParent();
    EXPECT_TRUE(std::ranges::equal(tower->GetLinkParents(), std::array{b}));
    tower->RemoveFromParent();
    EXPECT_TRUE(b->GetLinks("TowerGROUP").empty());
}

TEST(KNode, ADisplayNodeStandsForItsElement)
{
    KNode element(11003);
    BnsNode display(&element);
    BnsNode second(&display);
    second.SetData("Display", true);
    EXPECT_EQ(second.GetObject(), &element);
    EXPECT_EQ(second.GetTag(), 11003);
    EXPECT_FALSE(element.HasData("Display"));
}

TEST(KNode, BothFileFormsKeepTagsOrderAndTypes)
{
    const auto tree = TreeWithEveryType();
    const CString path = NewTestFolder() + "tree.xmdx";
    ASSERT_TRUE(Succeeds(tree->SaveToLargeXmdx(path)));
    KNode loaded;
    ASSERT_TRUE(Succeeds(loaded.LoadFromLargeXmdx(path)));
    ExpectSameTree(loaded, *tree);

    toolkit::CXmlDocument document;
    tree->SaveToXmlElm(*document.GetRoot());
    ASSERT_TRUE(Succeeds(document.Load(document.ToBytes())));
    // loaded still holds the tree from the first form, so the comparison also fails if loading
    // adds to the old content instead of replacing it.
    loaded.LoadFromXmlElm(*document.GetRoot());
    ExpectSameTree(loaded, *tree);
}

TEST(KNode, AFileTruncatedAnywhereIsAnError)
{
    const CString path = NewTestFolder() + "tree.xmdx";
    ASSERT_TRUE(Succeeds(TreeWithEveryType()->SaveToLargeXmdx(path)));
    KNode kept(5);
    // The file shrinks by one byte per pass, down to empty. The saved root has tag 7, so kept
    // still having tag 5 shows that no failed load wrote to it.
    for (qint64 size = QFileInfo(path).size() - 1; size >= 0; --size) {
        QFile::resize(path, size);
        EXPECT_FALSE(kept.LoadFromLargeXmdx(path)) << size;
    }
    EXPECT_EQ(kept.GetTag(), 5);
}
