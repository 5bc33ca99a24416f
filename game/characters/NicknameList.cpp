#include "game/characters/NameManager.h"

namespace game {

// Given names of many lands, Latin, Chinese, Japanese and Korean; none is longer than twelve characters.
const std::string_view NameManager::LIST_NAME =
    "Aaron,Abby,Ada,Adam,Adele,Adrian,Agnes,Aiden,Aisha,Alan,Alba,Albert,Alex,Alfie,Alice,"
    "Alina,Alma,Amara,Amelia,Amir,Amos,Ana,Andre,Andrea,Angus,Anika,Anna,Anton,Aria,Arlo,"
    "Arthur,Asha,Astrid,Aurora,Ava,Axel,Bea,Bella,Ben,Bianca,Blake,Bo,Bram,Bruno,Caleb,"
    "Camila,Carla,Carlos,Carmen,Cecil,Celia,Chloe,Clara,Cleo,Colin,Cora,Dalia,Dan,Dante,Dara,"
    "Darius,Dave,Dean,Dina,Dora,Dylan,Eden,Edgar,Edith,Eli,Elias,Eliza,Ella,Elmo,Elsa,Emil,"
    "Emma,Enzo,Eric,Erin,Esme,Ethan,Eva,Evan,Ezra,Fatima,Felix,Fern,Finn,Fiona,Flora,Frank,"
    "Freya,Gabe,Gemma,George,Gia,Gina,Greta,Gus,Hana,Hank,Hannah,Harper,Hector,Heidi,Hugo,"
    "Ida,Igor,Ines,Ingrid,Iris,Isaac,Isla,Ivan,Ivy,Jack,Jade,Jake,James,Jana,Jasper,Jay,"
    "Jenna,Jonas,Jose,Josie,Jude,Julia,Juno,Kai,Kara,Karl,Kate,Kenji,Kira,Kit,Lara,Lars,Lea,"
    "Leila,Leo,Leon,Levi,Liam,Lila,Lily,Lina,Linus,Lola,Lorenzo,Luca,Lucy,Luis,Luka,Luna,"
    "Mabel,Maeve,Malik,Mara,Marco,Maria,Marta,Mateo,Maya,Mila,Miles,Milo,Mina,Mira,Nadia,"
    "Nala,Nate,Nell,Nico,Nina,Noah,Nora,Olaf,Oliver,Olivia,Omar,Oscar,Otis,Otto,Paula,Pablo,"
    "Pearl,Pedro,Penny,Petra,Phoebe,Quinn,Rafa,Remy,Rhea,Rico,Rita,Robin,Rosa,Rose,Ruby,"
    "Rufus,Ruth,Ryan,Sadie,Sage,Sam,Sara,Sasha,Selma,Seth,Silas,Simon,Sofia,Sol,Stella,Sven,"
    "Talia,Tara,Teo,Tess,Theo,Tilda,Toby,Tom,Uma,Vera,Vic,Viktor,Viola,Wade,Willa,Xena,Yara,"
    "Yuri,Yusuf,Zane,Zara,Zeke,Zoe,Zola,Benedict,Fernando,Gwendolyn,Maximilian,Valentina,"
    "Cassandra,Evangeline,Sebastian,Anastasia,Frederick,Bartholomew,Christopher,小明,"
    "小红,小龙,阿杰,阿强,美玲,志明,春娇,大伟,晓东,子轩,浩然,雨涵,"
    "欣怡,梓涵,一鸣,思远,佳琪,嘉怡,俊杰,天佑,子墨,若汐,语嫣,星辰,"
    "明轩,宇航,晨曦,文博,诗涵,可馨,家豪,承恩,铁柱,二狗,小白,阿福,"
    "大山,云飞,海涛,秋月,冬梅,玉兰,金宝,翔宇,博文,雪儿,乐乐,豆豆,"
    "团团,龙哥,虎妞,陈小刀,李大锤,王铁锤,张三丰,赵云龙,孙小圣,"
    "刘小花,林间风,ゆうと,はると,さくら,ひなた,そうた,あおい,れん,"
    "ゆい,太郎,花子,健太,美咲,翔太,陽菜,大和,凛,민준,서연,도윤,지우,"
    "하준,서윤,시우,지민,예준,하은";

} // namespace game
