#pragma once
// The crosswords' pictures of our own: each shows its subject drawn, never its name, since
// the pupil is to write the name. The windows draw their stored pictures with it, and the
// content generator the clue pictures of the content tree.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace games {

enum class Shape {
    Berry,      // round fruits on a stalk: grapes, currants (count: how many)
    Round,      // one round fruit with its stalk and leaf: tomato, plum, apple
    Long,       // an oval fruit with stripes: melon, cucumber
    Pepper,     // a lobed, hollow berry: bell pepper
    Pod,        // a pod open on its seeds: pea, vetch
    Nut,        // a nut in its husk: hazel, walnut
    Capsule,    // a capsule with a crown: poppy
    Ear,        // an ear of grain or a panicle: wheat, oats, millet
    Head,       // a flower head full of seeds: sunflower
    Winged,     // winged fruits: maple, ash, lime
    Cone,       // a cone with its scales
    Needles,    // a twig with needles (count 3: in tufts; 5: with red arils; 8: long)
    Scales,     // a twig with scale leaves
    Fan,        // fan-shaped leaves: ginkgo
    Frond,      // a fern frond
    Moss,       // a moss cushion with its stalks and capsules
    Horsetail,  // a jointed stem with whorls
    Fossil,     // a print in stone
    Spore,      // a spore with its bands
    Flower,     // a flowering herb (count: petals)
    Clover,     // a round head of small flowers over three-part leaves
    Bulb,       // a bulb with its roots
    Grass,      // a grass or reed with its jointed stalk
    Rosette,    // long narrow leaves from the ground (count: flowers on a spike, 0: none)
    Monstera,   // one big leaf cut in slits
    Herb,       // a leafy plant with broad leaves
};

struct Clue {
    Shape shape = Shape::Flower;
    unsigned rgb = 0xD04040;  // main colour, 0xRRGGBB
    int count = 5;
};

QImage drawClue(const Clue& clue, const QSize& size);

// The small pictures of the crossword pages and the games menu.
enum class SmallPicture { Flower, Error, Success };
QPixmap smallPicture(SmallPicture kind, const QSize& size);
// The same as an image, which any thread may draw.
QImage smallImage(SmallPicture kind, const QSize& size);

}  // namespace games
