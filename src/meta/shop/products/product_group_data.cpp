#include "meta/shop/products/product_group_data.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ProductGroupData) {
    FIELD(Id, "id", kJsonKey);
    FIELD(Name, "name");
    FIELD(Subtitle, "subtitle");
    FIELD(ProductIds, "products", kRequired, TypedKeyReferenceAttribute(TypeOf<ProductData>()));
}

ProductList& ProductGroupData::Products() {
    if (_products) return *_products;
    _products.emplace();
    for (const std::string& id : ProductIds) {
        // An unknown id is left out rather than kept as an empty entry: every card, strip and purchase that walks
        // the list would follow the null and throw, losing the whole page for one slip in the data (which the game
        // data's reference check already names when it is read).
        if (const Shared<ProductData> product = KeyReference<ProductData>::Get(id)) _products->push_back(product);
    }
    return *_products;
}

bool ProductGroupData::ContainsProduct(const Shared<ProductData>& product) {
    const ProductList& products = Products();
    return std::ranges::find(products, product) != products.end();
}

Shared<ProductGroupData> ProductGroupData::Clone() const {
    const auto clone = MakeShared<ProductGroupData>(*this);
    clone->_products.reset();
    return clone;
}

}  // namespace Brantel::Vovezur
