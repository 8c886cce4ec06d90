#pragma once

#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/widget/PageView.h"

namespace korvane {

class PropertyView;

/// One gun of a list at a time, on pages turned with a swipe or two arrows: its family, trait, stars and properties,
/// with the three ways to strengthen an owned gun and its sets, or the pieces towards making one that is not owned yet.
/// Another player's gun is shown without any action. Whoever lays it over a screen removes it; it keeps touches from
/// what lies beneath without dimming it. The page follows the player's guns, and the pieces towards a make the items.
class GunDetail : public PopupLayer {
public:
    explicit GunDetail(GunDetailArgs args);

    /// The `gun_id` on the page shown.
    int shownGunId() const { return page().gun_id; }

protected:
    void onEnter() override;

private:
    GunPage& page() { return guns.at(gun_index); }
    const GunPage& page() const { return guns.at(gun_index); }
    /// Whether the guns paged through are owned: the lists of the openers hold one kind. A make turns it on.
    bool owned() const { return is_real_gun; }
    /// The view has come to rest on the page at `place`: the arrows follow, and another gun is drawn.
    void turnTo(int place);
    void draw();
    void drawGroup();
    void drawName();
    void drawAttributes();
    void drawPanels();
    void drawMake();
    void drawPieces();
    void drawBadges();
    void checkGuide();
    /// The entry takes its star and level from the owned record again.
    void refreshPage();
    /// Follows the weapon manager: after an enhancement or any other write of the guns, the page shown draws its gun
    /// and its badges again.
    void onGunRedResp();

    void onUpStar();
    void onEnhance();
    void onRemodel();
    void openStrengthen(GunTab tab);
    void onGroup();
    void onMake(Ref<Widget> button);
    void onGunMakeResp(const LogicMsg_pb::GunInfo& gun, const int& gun_id);
    void onGunMakeFailure(const int& gun_id);

    std::vector<GunPage> guns;
    bool other = false;
    /// The place of the page shown, from 0.
    int gun_index = 0;
    bool is_real_gun = false;
    Ref<Panel> root;
    Ref<PageView> pages;
    Ref<PropertyView> attributes;
    Request<LogicMsg_pb::GunInfo, int> make_request;
};

}  // namespace korvane
