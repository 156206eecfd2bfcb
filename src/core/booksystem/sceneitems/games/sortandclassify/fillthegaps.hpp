// Fill the gaps: the child drags each piece to its place in a picture. Without a check button every drop is
// judged at once, by the third of the stage that it lands in. With one, pieces snap into the nearest place
// and the button judges them all.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/places.hpp"
#include "core/booksystem/sceneitems/image.hpp"

namespace daybook::sortandclassify {

class FillTheGaps : public GameAbstract {
public:
    explicit FillTheGaps(App& app) : GameAbstract(app, "sortandclassify.fillthegaps") {}

private:
    struct Piece {
        Ref<Image> image;
        Vec2 target;
        Vec2 start;
        double startScale = 1;
        /// From 1; only without a check button, as is `solved`.
        int dropArea = 0;
        bool solved = false;

        void lift() const;
        void sendBack() const { slideBack(*image, start, startScale); }
    };

    void build() override;
    void nextIteration() override;
    void checkResult() override;

    void createPuzzlePieces(const XmlNode& piecesXML);
    Piece createPiece(const XmlNode& xml) const;
    void removePieces();

    Drag onPieceTouch(Piece& piece);
    std::optional<int> dropAreaUnder(const Piece& piece) const;
    void accept(Piece& piece);
    void refuse(const Piece& piece);

    Drag onPieceTouchWithCheck(const Piece& piece);
    void snapOrSendBack(const Piece& piece);

    std::vector<Ref<Rect>> pDropAreas;
    Ref<ImageItem> pBase;
    std::vector<Piece> pPieces;
    /// The pieces' targets, in the same order.
    std::vector<Place> pSlots;
    /// The number of the placement to come.
    std::size_t pCurrentPiece = 1;
};

} // namespace daybook::sortandclassify
