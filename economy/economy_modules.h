#pragma once

class DataGood;

// The economy's own way to the data modules it builds on.
class EconomyModules {
public:
    static DataGood& Goods();
};
