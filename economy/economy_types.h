#pragma once

// Makes the economy's data modules creatable by class name, as the start scene's data list
// names them ("DataGood", "GameBuff::DataBuff", ...). Safe to call more than once.
class EconomyTypes {
public:
    static void Register();
};
