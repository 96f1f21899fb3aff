/*
 * Builds small tower networks and checks which routes FindTowerPaths reports between two of their
 * towers. A fixture turns lists of numbers into strain sections of one line section per AddLine
 * call, and a number listed again stands for the same tower, which is how sections meet, branch or
 * form rings. Routes then flattens each path to text, so that a test compares key towers and tower
 * count at once.
 */
#include "host/common_tools/search_path.h"
#include "roaming/line/tower_paths.h"
#include "tests/support/testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TowerPaths : public testing::Test
{
protected:
    void AddLine(const std::vector<std::vector<int>>& sections)
    {
        const CGimLine line = CGimProject(&m_project).AddSection();
        for (const std::vector<int>& numbers : sections) {
            const CGimSegment section = line.AddStrainSection();
            for (const int number : numbers)
                AddTower(section, number);
        }
    }

    /// Each as its text and the number of its towers.
    QStringList Routes(int from, int to) const
    {
        QStringList routes;
        for (const TowerPath& path : FindTowerPaths(m_towers.at(from), m_towers.at(to)))
            routes.append(u"%1 (%2)"_s.arg(path.keyNumbers.join(',')).arg(path.towers.size()));
        return routes;
    }

private:
    void AddTower(const CGimSegment& section, int number)
    {
        // A known number links the existing tower into this section too. The map outlives one
        // AddLine call, so 9 in the first test belongs to two line sections.
        if (m_towers.contains(number))
            return section.get()->AddLink(gim_link::kTowerGroup, m_towers[number].get());
        m_towers[number] = section.AddTowerGroup();
        m_towers[number]
            .AddLinkNumNode(gim_tag::kTowerSubDevice, gim_link::kTower)
            ->SetData(gim_key::kTowerNumber, u"T%1"_s.arg(number));
    }

    KNode m_project{gim_tag::kProject};
    std::map<int, CGimTowerPackage> m_towers;
};

} // namespace

TEST_F(TowerPaths, NameTheirEndsAndJunctionsAndStayInOneLineSection)
{
    AddLine({{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {5, 10}, {11}});
    AddLine({{9, 20}});
    // Seven towers, 2 to 8, but 5 is the one junction between the ends.
    EXPECT_THAT(Routes(2, 8), ElementsAre("T2,T5,T8 (7)"));
    EXPECT_THAT(Routes(10, 1), ElementsAre("T10,T5,T1 (6)"));
    // In turn: the start itself, a tower without neighbours, and one reachable only through
    // another line section.
    for (const int end : {2, 11, 20})
        EXPECT_THAT(Routes(2, end), IsEmpty()) << end;
}

TEST_F(TowerPaths, ASpanListedTwiceIsOneWayAndARingIsTwo)
{
    AddLine({{1, 2}, {1, 2, 3}, {3, 4, 5, 6}, {3, 6}});
    EXPECT_THAT(Routes(1, 3), ElementsAre("T1,T3 (3)"));
    EXPECT_THAT(Routes(1, 6), ElementsAre("T1,T3,T6 (6)", "T1,T3,T6 (4)"));
}

// Walking every way through 60 rings would never end.
TEST_F(TowerPaths, RingsBesideTheWayAreNotEnteredAndRingsOnItAreBounded)
{
    std::vector<std::vector<int>> sections;
    for (int first = 0; first < 120; first += 2)
        sections.insert(sections.end(), {{first, first + 1, first + 2}, {first, first + 2}});
    // Tower 500 hangs on tower 0, so the way back to 120 crosses each ring, with 2^60 choices.
    sections.push_back({0, 500});
    AddLine(sections);
    EXPECT_THAT(Routes(0, 500), ElementsAre("T0,T500 (2)"));
    EXPECT_EQ(Routes(500, 120).size(), CSearchPath::kMaxPaths);
}
