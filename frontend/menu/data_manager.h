#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "frontend/data/data_user.h"
#include "frontend/data/transformer_data.h"

namespace game::frontend {

// The front end's heroes: the two hero catalogues and the shop's prices (content), the saved
// ownership and selection, the saved purchase progress, and the steps that buy, unlock and
// select. The records load when the manager is made and every change is written at once.
//
// It lives on the front end's persistent interface root, so the city finds the records the
// menu loaded (the hero loader asks which hero is in use). It never marks itself to survive
// loads; a copy brought by the menu's next load goes with its own root.
class DataManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr const char* kDataUserKey = "[transformer]data_user";
    static constexpr const char* kDataUserShopKey = "[transformer]data_user_shop";

    // The live data manager, else an active one found, else one made on an object of its own.
    static DataManager* Instance();
    static DataManager* InstanceOrNull();
    static bool InstanceExists();
    // Whether a data manager has loaded the records in this run.
    static bool isInitialized();

    // ---- Loading and saving ----
    // Reads "[transformer]data_user"; nothing (or a damaged text, kept aside) gives the default
    // record, saved at once.
    void LoadData_User();
    // The same for "[transformer]data_user_shop" with the shop default.
    void LoadData_User_Shop();
    // Builds the shop default without reading and saves it over the stored record.
    void LoadDefaultData();
    void SaveData_User();
    void SaveData_User_Shop();
    // The active hero catalogue: the first when the CfCharacter flag is set, else the second.
    void SwitchChar();

    // ---- Lookups ----
    // The first hero of the active catalogue with that id; null (logged) when there is none.
    const TransformerData* GetTransformerDataById(int32_t id) const;
    const TransformerData* GetCurrentTransformerSelected() const;
    const std::vector<TransformerData>& GetListTransformer_Data() const;
    const std::vector<Data_Transformer_Shop>& GetListData_Transformer_Shop() const;
    const std::vector<Data_User_Transformer>& GetListTransformerUnlocked_Data_User() const;

    // ---- Buying, unlocking and selecting ----
    // One purchase step for a hero: a gold price paid in full when the wallet holds it (the
    // spend is recorded here, the money charged by the caller), or one rewarded ad counted; the
    // hero is unlocked once its progress reaches the price. A hero already owned is left alone.
    void UpdateDataUserShop_Hero(int32_t idHero);
    // One purchase step for a colour: a gold price charged here when the wallet holds it, or
    // one rewarded ad counted; the colour is unlocked once the progress reaches the price.
    void UpdateDataUserShop_Color(int32_t idHero, int32_t idColor);
    // Appends an owned hero, not in use, owning colour 0 in use.
    void UnlockHero(int32_t idHero);
    // Appends an owned colour, not in use, to the first owned record of the hero (if owned).
    void UnlockColor(int32_t idHero, int32_t idColor);
    // Puts the hero in use (every record of that id) and takes every other out of use.
    void UseTransformer(int32_t idHero);
    // In the first owned hero in use, puts the colour in use and takes the others out of use.
    void UseColorTransformer(int32_t idColor);

    // ---- Catalogues (content) ----
    std::array<DataTransformerSO, 2> dataSO;
    // The one of dataSO that SwitchChar chose.
    const DataTransformerSO* dataTransformerSO = nullptr;
    DataTransformerShopSO dataTransformerShopSO;

    // ---- The loaded records ----
    Data_User data_User;
    Data_User_Shop data_User_Shop;

protected:
    void Awake() override;

private:
    const Data_Transformer_Shop* ShopRow(int32_t idHero) const;
    Data_User_Shop DefaultShop() const;
};

}  // namespace game::frontend
