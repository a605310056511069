/*
 * Checks how a chain of states picks its target and the state to run. Append adds a Probe to the
 * chain and sets it up for the player or for another character, and AddCharacter puts markers into
 * the list that all states share. A test then either asks one state directly with
 * CheckStateCanStart or lets the chain choose with CalculateState.
 */
#include "economy/zones/DamagableMarkers.h"
#include "framework/registry/Singleton.h"
#include "framework/states/StateControllerBase.h"
#include "player/body/BandData.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

/// Each `id` is a class of its own.
template <int id>
struct Probe : StateBase {
    using StateBase::data;
    using StateBase::MarkStateEnded;

    // Read from a field, so a test can change the needs after the state has been appended.
    TypeList GetStateNeedInDataTypes() const override { return needs; }
    void StartState() override { ++starts; }

    TypeList needs;
    int starts = 0;
};

struct Chain : StateControllerBase {
    using StateControllerBase::AppendState;
};

class StateChain : public EngineTest {
protected:
    StateChain() { Singleton::AddSingleton(Assets::Load<BandData>("bands")); }

    template <int id>
    Probe<id>& Append(bool forPlayer, BandType band) {
        // The chain takes ownership and the returned reference points into it. The cast below is
        // valid because the object was made as this very Probe.
        StateBase& state = chain.AppendState(std::make_unique<Probe<id>>());
        state.Initialization(markers, band, StateDataCheckType::Character);
        forPlayer ? state.InitPlayerStateController(chain) : state.InitEnemyStateController(chain);
        state.SetStateAvailable(true);
        return static_cast<Probe<id>&>(state);
    }

    CharacterInteractableObjectMarker& AddCharacter(BandType band, float x) {
        auto& marker = Object::Create("Other").AddComponent<CharacterInteractableObjectMarker>();
        marker.GetObject().SetPosition({x, 0, 0});
        marker.bandType = band;
        markers->push_back(marker);
        return marker;
    }

    Chain& chain = Object::Create("Character").AddComponent<Chain>();
    // States hold this same list, so a marker added later is also seen by states appended earlier.
    SharedMarkers markers = std::make_shared<MarkerList>();
};

TEST_F(StateChain, ThePlayerAsksTheBandTableAndOthersDoNot) {
    auto& player = Append<0>(true, BandType::Player);
    AddCharacter(BandType::Neutral, 1);
    auto& unlisted = AddCharacter(BandType::None, 2);
    AddCharacter(BandType::AllEnemy, 2.5f).SetIsWork(false);
    AddCharacter(BandType::AllEnemy, 2.6f).GetObject().Destroy();
    auto& earlierOfTwo = AddCharacter(BandType::AllEnemy, 3);
    AddCharacter(BandType::AllEnemy, -3);
    Step();

    // The table rules out the neutral at 1 and the unlisted one at 2; the next two are switched
    // off or destroyed. Two enemies remain, both 3 away, and the one earlier in the list wins.
    player.CheckStateCanStart();
    EXPECT_EQ(player.data->Get<CharacterInteractableObjectMarker>(), &earlierOfTwo);

    auto& worker = Append<1>(false, BandType::Player);
    worker.CheckStateCanStart();
    // Without the table the unlisted character at 2 is a target, but the nearer neutral is still
    // passed over. Choosing does not remove entries, so the destroyed marker still counts among
    // the six.
    EXPECT_EQ(worker.data->Get<CharacterInteractableObjectMarker>(), &unlisted);
    EXPECT_EQ(markers->size(), 6u);
}

TEST_F(StateChain, SwitchesOnlyToAnotherClassAndWhenAStateEnds) {
    auto& attack = Append<0>(true, BandType::Player);
    auto& idle = Append<1>(true, BandType::Player);
    chain.CalculateState();
    // The second call picks the class that is already running, so StartState is not called again.
    chain.CalculateState();
    EXPECT_EQ(idle.starts, 1);

    auto& enemy = AddCharacter(BandType::AllEnemy, 1);
    chain.CalculateState();
    EXPECT_EQ(chain.CurState(), &attack);

    // The attack has lost its target, yet the chain chooses anew only when the running state ends.
    enemy.SetInteractabe(false);
    idle.MarkStateEnded();
    EXPECT_EQ(chain.CurState(), &attack) << "a state that is not running is not listened to";
    attack.MarkStateEnded();
    EXPECT_EQ(chain.CurState(), &idle);
}

TEST_F(StateChain, ANeedListedTwiceWantsTwoEntries) {
    auto& state = Append<0>(true, BandType::Player);
    AddCharacter(BandType::AllEnemy, 1);
    // One marker fills one entry only, so the second entry of the same type stays without data.
    state.needs = TypesOf<CharacterInteractableObjectMarker, CharacterInteractableObjectMarker>();
    EXPECT_THAT([&] { state.CheckStateCanStart(); },
                testing::ThrowsMessage<std::logic_error>(
                    "State in data not correct!. No found scrap::CharacterInteractableObjectMarker"));
}

}  // namespace
}  // namespace scrap
