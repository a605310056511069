/*
 * Varies how the pieces of a scenery part arrive by replacing steps of the base class's reveal.
 * Ground comes up from below, houses and characters come down from above, all with a slight
 * overshoot, while decorations keep the plain drop. A character also raises events once it has
 * been shown or hidden.
 */
#include "world/buildup/BuilderPartKinds.h"

#include "engine/render/effects/ParticleSystem.h"

namespace scrap {
namespace {

void SetLayerDownwards(Object& object, Layer layer) {
    object.SetLayer(layer);
    for (Object* child : object.Children()) SetLayerDownwards(*child, layer);
}

}  // namespace

REGISTER_TYPE(GroundAnimationBulderPart);
REGISTER_TYPE(HouseAnimationBulderPart);
REGISTER_TYPE(CharacterAnimationBuilderPart);
REGISTER_TYPE(DecorationAnimationBulderPart);

void GroundAnimationBulderPart::MovePiece(AnimationBuilderPart& piece) { MoveWithOvershoot(piece, -pieceDropHeight); }

void HouseAnimationBulderPart::Describe(Fields<HouseAnimationBulderPart>& fields) {
    fields.Base<AnimationBulderPartBase>();
    FIELDS(onFallParticle);
}

// The particles play once for each seen piece that lands; a piece that no camera sees makes no
// move and starts none.
void HouseAnimationBulderPart::MovePiece(AnimationBuilderPart& piece) {
    MoveWithOvershoot(piece, pieceDropHeight).OnComplete(this, &HouseAnimationBulderPart::PlayFallParticle);
}

void HouseAnimationBulderPart::PlayFallParticle() {
    if (onFallParticle) onFallParticle->Play();
}

// The event comes last, so listeners find the pieces already shrunk and their renderers off.
void CharacterAnimationBuilderPart::DestroyPartImmediatly() {
    AnimationBulderPartBase::DestroyPartImmediatly();
    OnDestroyImmediatlyEndEvent();
}

void CharacterAnimationBuilderPart::BuildPartsImmediatly() {
    AnimationBulderPartBase::BuildPartsImmediatly();
    OnBuildImmediatlyEndEvent();
}

void CharacterAnimationBuilderPart::StartPiece(AnimationBuilderPart& piece) {
    // Hiding switched the renderer off; a reveal by scale alone would leave the character unseen.
    piece.EnableRenderer();
    // Places the piece in the same frame, without the base class's wait.
    PlacePiece(piece);
}

void CharacterAnimationBuilderPart::MovePiece(AnimationBuilderPart& piece) {
    MoveWithOvershoot(piece, pieceDropHeight);
}

void DecorationAnimationBulderPart::Describe(Fields<DecorationAnimationBulderPart>& fields) {
    fields.Base<AnimationBulderPartBase>();
    ACTIONS(SetLayer);
}

void DecorationAnimationBulderPart::SetLayer(Layer layer) { SetLayerDownwards(GetObject(), layer); }

}  // namespace scrap
