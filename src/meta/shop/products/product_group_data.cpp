#include "meta/shop/products/product_group_data.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"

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
        if (const Shared<ProductData> product = KeyReference<ProductData>::Get(id)) {
            _products->push_back(product);
        } else {
            Diagnostics::Error(Format("The product group {0} lists the unknown product {1}.", Id, id));
        }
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
