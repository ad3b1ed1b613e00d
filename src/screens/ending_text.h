// The closing words of a won game, in both languages, with the height of
// each line below the text's top; the last line stands apart.
#pragma once

struct EndingLine {
  int height;
  const char* english;
  const char* portuguese;
};

inline const EndingLine endingLines[7] = {
    {0, "You return to the city of Brenmoor taking Vashek's head with you,",
     "Você retorna à cidade de Brenmoor levando a cabeça de Vashek,"},
    {25, "exhausted and hurt, but alive and content with your deed.",
     "exausto e ferido, mas vivo e contente com o seu feito."},
    {70, "Slowly the townsfolk gather to welcome you,", "Aos poucos o povo da cidade se reúne para recebê-lo,"},
    {95, "and seeing the head, they rejoice and start to celebrate,",
     "e, ao ver a cabeça, se alegra e começa a festejar,"},
    {120, "because Vashek's reign of terror has come to an end.",
     "pois o reinado de terror de Vashek chegou ao fim."},
    {165, "As for you, all you wish now is to rest.", "Quanto a você, tudo o que deseja agora é descansar."},
    {235, "The end", "Fim"},
};
