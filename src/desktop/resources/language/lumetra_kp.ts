<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>아베수</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>아베수(분산)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>앰비언트</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>지오메트리 뒷면에 적용</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>지오메트리 앞면에 적용</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>축 방향 노이즈</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>후방 산란</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>뒷면 기본 색상</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>뒷면 와이어 색상</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>기본 색상</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>기본 투과</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>기본 투과 색상</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>범프 높이</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>범프 스케일</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>범프 강도</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>클리어 코트 굴절률</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>클리어 코트 거칠기</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>바닥면 아래 지오메트리 잘라내기</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>색상1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>색상2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>색상 밀도</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>색상 노이즈</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>윤곽선 색상</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>윤곽선 각도</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>윤곽선 두께</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>윤곽선 품질</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>윤곽선 두께를 픽셀 단위로</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra 지오메트리 변환 중</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>디퓨즈</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>디퓨즈 투과</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>분산 샘플 수</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>가장자리 강도</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>환경 그림자</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>감쇠</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>프레넬</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>전역 조명</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>광택</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>광택 샘플 수</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>간접광 배율</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>내부 모서리 윤곽선</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>내부 컬링</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>굴절률</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>외부 굴절률</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>루멘</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>재질 윤곽선</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>금속 색상</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>금속 커버리지</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>메탈 플레이크 크기</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>메탈 플레이크 크기</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>메탈 플레이크 가시성</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>메탈 플레이크 가시성</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>금속 거칠기</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>금속 샘플 수</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>변조</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>노멀</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>노멀 맵</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>노멀 맵 각도</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>노멀 맵 높이</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>노멀 맵 오프셋 U</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>노멀 맵 오프셋 V</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>노멀 맵 타일 U</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>노멀 맵 타일 V</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>노멀 맵 반복 모드 U</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>노멀 맵 반복 모드 V</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>불투명도 모드</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>외곽 윤곽선</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전력</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>반사율</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>굴절률</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>외부 굴절률</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>나이테 폭</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>나이테 노이즈</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>거칠기</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>투과 거칠기</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>거칠기 X</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>거칠기 X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>거칠기 Y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>거칠기 Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>샘플 수</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>그림자 변조</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>그림자 배율</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>그림자 색상</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>시언</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>스페큘러</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>스페큘러 각도</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>스페큘러 색상</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>스페큘러 오프셋 U</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>스페큘러 오프셋 V</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>스페큘러 타일 U</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>스페큘러 타일 V</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>스페큘러 투과</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>스페큘러 반복 모드 U</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>스페큘러 반복 모드 V</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>스페큘러 강도</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>스페큘러 맵</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>서브서피스 색상</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>표면 색상</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>텍스처 각도</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>텍스처 색상</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>텍스처 변조</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>텍스처 오프셋 U</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>텍스처 오프셋 V</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>텍스처 타일 U</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>텍스처 타일 V</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>텍스처 반복 모드 U</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>텍스처 반복 모드 V</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>오브젝트 좌표를 UV로 변환</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>반투명도</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>투과</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>외부 투과</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>색상 맵 알파 사용</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>디퓨즈 맵 알파 사용</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>결 두께</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>결 노이즈</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>결 노이즈 스케일</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>커스틱에 표시(실험적)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>카메라에 표시</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>눈에 보임</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>반사에 표시</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>반사에 표시</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>그림자에 표시</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>와이어 색상</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Lumetra 4를 시작할 수 없습니다(이미 설치되어 있습니까?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Lumetra 4를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Lumetra 4를 초기화하지 못했습니다. zevrender 버전이 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>파일 &quot;%1&quot;을(를) 열 수 없습니다
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4에는 SSE2 명령어 세트 이상을 지원하는 CPU가 필요합니다. 이 컴퓨터에서는 Lumetra 4를 실행할 수 없습니다. 문의 사항은 %1(으)로 Orvane에 연락하십시오</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Lumetra 4 API를 초기화하지 못했습니다
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Lumetra 4를 초기화할 수 없습니다
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>입력 파일 &quot;%1&quot;을(를) 읽지 못했습니다. %2에 문의하십시오</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>VR 출력을 %1에 쓰지 못했습니다. 프레임은 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다. 아무것도 렌더링되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1은(는) 이전 렌더링에서 이미 만들어졌습니다: 이번 실행은 대신 %2에 씁니다.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1은(는) 이전 렌더링에서 이미 만들어졌으며, 작업의 이름으로는 대신 쓸 빈 이름을 찾을 수 없습니다. 아무것도 렌더링되지 않았습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>동영상 인코딩, 프레임 생성 또는 둘 다를 선택해야 합니다! %1의 애니메이션에는 &quot;동영상 출력&quot;도 &quot;프레임 출력&quot;도 선택되어 있지 않습니다. 아무것도 렌더링되지 않았습니다.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>패스를 옆에 저장했습니다: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>렌더링을 %1에 저장했습니다 (렌더링 영역 %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>프레임을 %1에 저장했습니다 (렌더링 영역 %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>동영상을 %1에 저장했습니다 (렌더링 영역 %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>로컬 서버 %1은(는) 다른 사용자의 것입니다. 아무것도 보내지 않습니다.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>고지 사항</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>제품을 위한 빛</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>버전 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>색상 편집</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>색상 추가</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>색상 이름</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>색상 이름을 지정하십시오</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>이미 있는 색상 이름입니다.
다른 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>색상 이름:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>그룹에 추가</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>그룹 이름:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>빠른 실시간 업데이트</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>그래픽 효과</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>재질에 거칠기 대신 광택 사용</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>중복 부품의 재질 연결</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>애니메이션 순서 유지</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>프록시 자동 감지</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>프록시 인증 사용</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>표시할 최소 정보 수준입니다.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>심각한 오류 시 로그 창 표시</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>라이브 링크</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>라이브 링크 네트워크 포트</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>기록 버퍼 %1개 항목</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>애니메이션을 적용할 카메라를 선택하십시오</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>자유 카메라는 애니메이션할 수 없습니다. 저장된 카메라를 선택하거나 '카메라 추가'로 카메라를 추가하십시오. 추가한 카메라는 현재 뷰의 위치에서 시작합니다.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>애니메이션을 적용할 모델을 선택하십시오</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>애니메이션 하나는 모델, 그룹 또는 부품 하나를 움직이며, 턴테이블은 모델 하나를 모든 부품과 함께 회전합니다. 다른 모델마다 애니메이션을 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>편집할 애니메이션 노드를 선택하십시오</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>X 이동</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Y 이동</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Z 이동</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>원래 로컬</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>축 방향:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>회전 중심:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>시계 반대 방향</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>축:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>피벗 점</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>도우미 개체:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>동적 피벗 점</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>모션 이징</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>끝은 시작(%1)보다 뒤여야 합니다.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>프로젝트에 추가할 애니메이션 유형을 선택하십시오</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>카메라 애니메이션:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>모델/부품 애니메이션:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>턴테이블</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>턴테이블 %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>이동 %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>회전 %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>궤도</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>궤도 %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>줌 %1</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>기울기 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>애니메이션 유형</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>애니메이션 마법사</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>애니메이션 &quot;%1&quot;을(를) &quot;%2&quot;에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>애니메이션할 모델 선택</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>애니메이션할 카메라 선택</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>애니메이션 속성</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>범위 초과</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>값이 범위를 벗어났습니다. 유효 범위는 %1-%2입니다</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>시안</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>원근</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>직교</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>&quot;주시점&quot; 선택</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>&quot;초점&quot; 선택</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>바닥면 위 유지</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>뷰 세트 추가</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>뷰 세트 제거</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>후면</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>좌측</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>우측</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>상단</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>하단</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>위치 및 방향</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>뷰 방향</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>거리(돌리)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>방위각(궤도)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>기울기(고도)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>비틀기</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>구면</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>절대</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>렌즈 설정</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>초점 거리(35mm 환산)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>화각(줌)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>피사계 심도</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>조리개 값</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>2분할</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>3분할</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>4분할</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>편집 모드 종료</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(저장 안 됨)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>카메라 제거</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>뷰 세트</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>카메라 %1을(를) 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>카메라가 이미 있음</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>카메라 %1이(가) 이미 있습니다.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>카메라 이름은 비워 둘 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>개체의 유효한 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>카메라가 이미 있음</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>카메라 %1이(가) 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>LumCentralWidget</name>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Cannot enable stereoscopic rendering.
Please enable OpenGL quad buffering on your graphics card.</source>
        <translation>입체 렌더링을 사용할 수 없습니다.
그래픽 카드에서 OpenGL 쿼드 버퍼링을 사용하도록 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>%1에 대한 쓰기 권한이 없습니다. 권한을 변경하거나 다른 폴더를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>라이브러리에 색상 저장</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>켈빈</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>읽기 전용 그룹에는 새 그룹을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>새 색상 그룹 추가</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>그룹 %1이(가) 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>그룹 제거</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>%1을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>그룹 이름 바꾸기:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>색상 가져오기</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>세미콜론</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>색상 형식</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RGB(0-1)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>가져올 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>가져올 파일 %1이(가) 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>잘못된 Lumetra 색상 라이브러리 유형입니다.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>잘못된 Lumetra 색상 라이브러리 버전입니다.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>라이브러리의 색상은 이미지에서 감마 보정됩니다.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>검색: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>선택한 그룹에서 지각적으로 가장 가까운 색상 찾기</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>그룹 %1은(는) 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>색상 그룹을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>색상 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>유효한 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>색상 이름 바꾸기:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>색상 이름</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>이미 있는 색상 이름입니다.
다른 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>색상 제거</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>선택한 색상을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>색상 라이브러리 가져오기</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>가져올 그룹을 선택하십시오.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>읽기 전용 그룹에는 색상 라이브러리를 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>모든 형식 (*.vcq *.csv);;Lumetra 색상 라이브러리 (*.vcq);;쉼표로 구분된 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>색상 라이브러리 내보내기</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>이 유형의 색상 라이브러리는 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>내보낼 색상을 목록에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Lumetra 색상 라이브러리 (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>선택한 색상을 파일로 내보내지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>색상 편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>색상 추가</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>색상 관리 프로파일을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>ICC 프로파일을 불러왔습니다: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>지각 렌더링 의도의 RGB 바이트용 색상 프로파일 변환을 만들었습니다.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>지각 렌더링 의도의 RGB 바이트용 색상 프로파일 변환을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>지각 렌더링 의도의 RGB 실수용 색상 프로파일 변환을 만들었습니다.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>지각 렌더링 의도의 RGB 실수용 색상 프로파일 변환을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>참고: RGB 색상 프로파일만 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>색상 관리</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>색상 대화 상자 선택 감마 보정</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>색상 라이브러리 감마 보정</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>색상 관리 사용</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC 프로파일</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>폴더 구성</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>폴더 편집</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>기본 폴더</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>기본 폴더로 사용할 폴더를 하나 선택하십시오.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>기본 폴더는 하나만 지정할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Lumetra 고지 사항</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>화면에 표시되는 색상은 해당 색상 체계의 인쇄 표준과 일치하지 않을 수 있습니다. 정확한 색상은 해당 표준을 참조하십시오.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>모니터는 등록된 색상 견본을 근사하게만 표현할 수 있습니다. 그 차이에 대해 소프트웨어와 하드웨어 모두 책임지지 않습니다.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Grainor 텍스처 패턴은 있는 그대로 제공되며, 성능, 상품성 또는 특정 목적에의 적합성에 대해 어떠한 보증도 하지 않습니다. 사용에 따른 모든 위험은 사용자가 부담하며, 제공자는 이로 인해 발생하는 어떠한 손실이나 손해에 대해서도 책임지지 않습니다.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>슬라이더의 범위는 마지막으로 입력한 값을 중심으로 하며 0부터 그 값의 두 배까지입니다.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>범프</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>스페큘러</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>라벨 추가</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>텍스처 맵 유형</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>이즈 인</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>이즈 아웃</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>이즈 인/아웃</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>기본 폴더</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>폴더 편집</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>폴더 이름은 비워 둘 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>피벗 선택</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>트리에서 요소를 선택하십시오</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>모두 접기</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>스튜디오 조명 편집기 로드 오류</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>스튜디오 조명 편집기를 불러오는 중 오류가 발생했습니다. 다시 설치하십시오</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>HDR 편집기 로드 오류</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>HDR 편집기를 불러오는 중 오류가 발생했습니다. Lumetra를 다시 시작하여 문제가 해결되는지 확인하십시오. 문제가 계속되면 Orvane에 문의하십시오.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>바닥면 그림자</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>바닥면 반사</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>바닥면 평탄화</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>밝기 조정</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>바닥면 격자</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>바닥면 크기</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>조명 환경</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>백플레이트 이미지</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>환경 불러오기</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>환경 다시 불러오기</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>백플레이트 불러오기</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>백플레이트 지우기</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>백플레이트 다시 불러오기</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>환경 편집 또는 새로 만들기</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>환경:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>회전:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>바닥면</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>그림자 색상</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>환경 열기</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>백플레이트 열기</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>백플레이트</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>HDRI 편집</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>파일 %2개 중 %1개 가져오는 중
%3에서 %4(으)로</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>%1을(를) 덮어쓸 수 없습니다.
권한을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>공유 폴더</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>모든 폴더의 위치 지정</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>폴더별로 사용자 지정</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>백플레이트</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>렌더링 이미지</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>재질 템플릿</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>폴더 버튼을 클릭하여 공유 폴더를 추가하거나 특정 리소스의 폴더 위치를 변경하십시오.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>폴더 환경 설정의 변경 내용은 Lumetra를 다시 시작해야 적용됩니다.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>새 폴더를 만들지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>고품질 미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>%1에 폴더 추가</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>폴더를 추가하지 못했습니다
%1
대상
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>%1에서 %2(으)로 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>폴더 이름을 %1(으)로 바꾸지 못했습니다.
다른 이름을 선택하십시오</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>디스크에서 폴더 %1을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>폴더 %1을(를) 제거하지 못했습니다.
권한을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45초</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>백플레이트에 맞게 화면 비율 조정</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>스크린샷마다 저장 위치 묻기</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>스크린샷마다 카메라 저장</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>일련 저장을 사용하여 버전을 백업합니다. 저장할 때마다 새 리비전이 만들어집니다.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>사용할 코어 수</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>다음 시간 후 실시간 렌더링 일시 중지:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>재질 환경 이미지</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>버전 백업</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>백업 기록 개수</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>모든 코어</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>환경 이미지</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>명도</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Lumetra 단축키</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>텀블</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>왼쪽 버튼 끌기</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>가운데 버튼 끌기</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>돌리</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>마우스 휠 스크롤</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>초점 거리 줌</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + 마우스 휠</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>원근</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + 오른쪽 버튼 끌기</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>피벗 점 선택</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>마우스 휠</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>다음 카메라</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>밝기 크게 변경</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>위/아래 화살표</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>밝기 조금 변경</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>왼쪽/오른쪽 화살표</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>환경 회전</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>환경 위치 재설정</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>배경 모드: 환경</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>배경 모드: 색상</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>배경 모드: 백플레이트 이미지</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>바닥면 평탄화</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>광원 표시</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>다른 이름으로 프로젝트 저장</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>응용 프로그램 끝내기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>모델 가져오기</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>환경 열기</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>백플레이트 열기</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>프로젝트 메뉴 전환</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>스페이스바</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>라이브러리 전환</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>도구 모음 전환</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Toggle Hotkey List</source>
        <translation>단축키 목록 전환</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>헤드업 디스플레이 전환</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>프레젠테이션 모드 전환</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>다음 모델 세트 표시</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>왼쪽 버튼 두 번 클릭</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>재질 선택</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>선택한 재질 적용</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>재질 사본 적용</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>성능 모드</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>일시 중지 전환</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>자체 그림자 전환</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>전역 조명 전환</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>재생 전환</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>타임라인 전환</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>LumImageCompareDialog</name>
    <message>
        <source>Old</source>
        <translation>기존</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>모든 항목에 적용</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>두 항목 비교</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>미리 보기를 사용할 수 없습니다..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>크기: %1바이트</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>해상도: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>파일: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>이동 실패</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>다음 파일을 %1(으)로 이동하지 못했습니다:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>폴더와 파일의 쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>폴더로 내보내기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>다음 파일을 %1 폴더에 복사했습니다:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>가져올 파일 선택</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>루트 폴더</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>루트 폴더가 지정되지 않았습니까?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 읽는 중</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>이미지 %2개 중 %1개 다시 불러오는 중</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>이미지 캐시 파일을 저장할 수 없습니다: %1. Lumetra를 다시 시작할 때 라이브러리를 다시 불러오는 속도가 느려집니다.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>크기: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Lumetra 가져오기</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>파일: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>파일 열기
현재 장면을 닫고 zsn을 원래 저장된 상태로 엽니다.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>파일 가져오기
zsn을 현재 장면으로 가져옵니다. 아래 설정으로 가져오기를 사용자 지정하십시오.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Lumetra ZSN 가져오기</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>장면에 추가</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>새 지오메트리</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>지오메트리 업데이트</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>지오메트리 중앙 정렬</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>바닥면에 맞추기</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>원래대로 유지</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>마지막 가져오기와 같은 스케일</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation>위쪽 방향</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>지오메트리를 보도록 카메라 조정</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>지오메트리에 맞게 환경 조정</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>환경 및 카메라</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>재질 유지</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>개별 부품 유지</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>셰이더</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>레이어별로 재질 분리</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>재질 템플릿 사용</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>그룹 기준</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>노멀 계산</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>테셀레이션 품질</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>정밀 테셀레이션</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>설정 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>설정 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>지오메트리 단위:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>위쪽 축: %1 (설정 표시, 위쪽 방향)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>가져오기 취소</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>가져오기 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>가져오기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>가져오기 계속</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>가장 밝음</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>더 밝음</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어두움</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>더 어두움</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>가장 어두움</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>개체 강조 표시</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>느린 시스템에서는 이 기능을 끄십시오</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>선택 윤곽선에 CPU 사용</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>GPU에서 개체 강조 표시가 불안정하면 켜십시오.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Lumetra 2 방식의 재질 붙여넣기/연결</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>실행 취소 기록에 카메라 이동 포함</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>카메라 거리 스크롤 방향 반전</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>실시간 뷰에서 하위 메뉴 사용</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>재질 편집 탭에 프로젝트 재질 뷰 표시</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>실험적 기능</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>주 축으로 제한</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>축 반전</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝음</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>3Dconnexion 설정</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>3D 마우스 감도</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>배경 밝기</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>언어 변경</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>언어를 변경하려면 Lumetra를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>환경 설정의 변경 내용은 Lumetra를 다시 시작해야 적용됩니다.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>지금 다시 시작하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>검색: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>라이브러리 업데이트 중</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>폴더 %1은(는) 읽기 전용입니다.
쓰기 가능한 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>아이콘 목록에서 내보낼 항목을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>파일 삭제 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>재질 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>이미지 이름 바꾸기</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>새 이름 입력:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>이미 있는 재질입니다.
다른 이름을 선택하십시오</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>%1에서 %2(으)로 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>오름차순 정렬</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>내림차순 정렬</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>고품질 미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>미리 보기 다시 불러오기</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>환경 사용</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>뷰어에서 열기</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>백플레이트</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>렌더링 이미지</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Lumetra 라이브러리</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>와트</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>루멘</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전력</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>치명적</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Lumetra 로그 창</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>로그 항목은 중요도에 따라 색으로 구분됩니다:
경고 메시지는 노란색, 심각한 메시지는 빨간색,
치명적 메시지는 검은색입니다.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>심각한 오류 시 이 창 표시</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>로그를 파일 %1에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>텍스트 숨기기</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
</context>
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>렌더링(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>리비전 관리자...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>OBJ로 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>패키지 열기...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>패키지 저장...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>바닥면 추가</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>지오메트리 지우기</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>모델 단위 설정</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>스크린샷 저장</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>실시간 렌더링 일시 중지</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>성능 모드</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>모델 세트</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>다음 모델 세트</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>모든 모델 세트 표시</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>로그...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>좌표 범례 표시</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>헤드업 디스플레이</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>선택 윤곽선</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>광원 표시</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>전체 화면으로 보기</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>프레젠테이션 모드</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>도구 모음 표시</translation>
    </message>
    <message>
        <source>Enable Docking</source>
        <translation>도킹 사용</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>창 도킹</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>단축키 개요...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>온라인 설명서</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>빠른 시작 안내서</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>자습서</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>웨비나</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>빠른 팁</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>고지 사항</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>라이브 링크</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>입체 설정</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>지오메트리를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>모델 단위</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>경고: 모델의 단위를 조정하는 기능입니다. 모델 크기는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>환경 열기</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>백플레이트 열기</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>노멀 표시</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>모든 형식</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>스크린샷 폴더</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>백플레이트 폴더</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>텍스처 폴더</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>환경 폴더</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>장면 폴더</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>재질 폴더</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>애니메이션 폴더</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>색상 폴더</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>재질 템플릿 폴더</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>잘못된 폴더</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1은(는) 잘못된 폴더입니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 선택</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Lumetra 오류</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra가 올바르게 설정되지 않았습니다.
다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>현재 장면의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>네트워크 실시간 렌더링 사용 중</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>실시간 네트워크</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>재질 템플릿</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>실시간 설정</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Lumetra를 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Lumetra를 정말 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>%1에서 데이터를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>지원되지 않는 버전입니다. %1을(를) 열려면 최신 버전의 Lumetra가 필요합니다.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1은(는) 유효한 ZSN 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>%1을(를) 여는 중 알 수 없는 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>지원되지 않는 버전입니다. 이 파일을 열려면 최신 버전의 Lumetra가 필요합니다.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>유효한 ZSN 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>마지막 수정: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Lumetra 패키지</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>패키지 저장</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>%1을(를) 쓸 수 없습니다.
폴더 권한과 여유 공간을 확인하십시오.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>패키지 저장을 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>다음 파일을 찾을 수 없습니다:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>다음 파일은 이름이 같아 패키지에서 첫 번째 파일만 열립니다:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>아카이브 패키지 %1(으)로 압축 중</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>패키지 열기</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1을(를) 패키지로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1에 장면이 없습니다.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>파일을 콘텐츠 폴더로 복사하시겠습니까, 아니면 한 폴더에 보관하시겠습니까?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>&apos;파일 복사&apos;는 장면을 &apos;장면&apos; 폴더에, 환경 이미지를 &apos;환경&apos; 라이브러리에, 그 밖의 모든 이미지는 백플레이트까지 &apos;텍스처&apos; 라이브러리에 넣습니다.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>한 폴더에 파일 보관</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>패키지 %1에서 파일 추출 중</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>%1을(를) 추출하지 못했습니다.
패키지가 손상되었을 수 있습니다.
계속 진행합니다..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>%1을(를) %2(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>다른 이름으로 ZSN 파일 저장</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>ZSN 파일 (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>리비전</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>사용 가능한 리비전이 없습니다.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>%1을(를) 되돌릴 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>파일 저장 중</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>OBJ 파일로 내보내기</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>스크린샷 파일 이름</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>스크린샷을 저장할 수 없습니다. 스크린샷 형식을 PNG로 바꿔 보십시오.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>스크린샷을 디스크에 쓸 수 없습니다.
폴더 %1의 쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>스크린샷을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>패키지를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>실행 취소(가져오기는 취소할 수 없음)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>실행 취소(추가한 바닥면은 취소할 수 없음)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>실행 취소 - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>%1의 일부 그림이 장면이 지정한 위치에 없습니다:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>백업은 환경 설정의 &quot;일반&quot; 페이지에서 &quot;버전 백업&quot;이 선택되어 있을 때만 보관됩니다. 각 백업에는 장면의 리비전 번호가 붙으며, 이 번호는 백업이 꺼져 있을 때도 저장할 때마다 하나씩 늘어납니다.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>색상 텍스처는 금속 아래의 무광 색입니다. 스페큘러 색이 남겨 두는 만큼만 보이며, 스페큘러가 0.9이면 10분의 1입니다. 금속 자체의 무늬는 스페큘러 슬롯에 넣으십시오.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>베일은 부품이 뷰를 정면으로 향하는 곳에서 가장 얇으므로, 색상 텍스처는 주로 부품의 윤곽을 따라 보입니다.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>편집할 재질을 선택하십시오.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>재질을 두 번 클릭하면 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>라이브러리에 저장</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>재질 이름 저장</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>재질 이름을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>스페큘러</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>범프</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>텍스처 열기</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>텍스처 %1을(를) 다시 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>이방성</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>유전체</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>디퓨즈</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>발광</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>보석</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>유리</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>가죽</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>액체</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>메탈릭 페인트</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>금속</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>페인트</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>플라스틱</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>솔리드 유리</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>박막</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>반투명</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>벨벳</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>특수 재질</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>컷어웨이</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>플랫</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>바닥면</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>툰</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>와이어프레임</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>엑스레이</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>광원 재질</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>점광원 디퓨즈</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>점광원 IES 프로파일</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>면광원 디퓨즈</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Ombrel 페인트</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Grainor 플라스틱</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>텍스처 %1을(를) 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>편집 중인 재질의 부품을 클릭하세요</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>레이블이 놓인 면에 맞도록 축소되었습니다</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>평면 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>평면 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>평면 Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>UV 좌표</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>박스 맵</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>구면</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>원통</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>노멀 투영</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>불러온
라벨
없음</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>라벨 추가</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>라벨 삭제</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>라벨을 계층에서 위로 이동</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>라벨을 계층에서 아래로 이동</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>라벨 추가</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>라벨 복제</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>라벨 불러오기</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>라벨 새로 고침</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>이미지 %1을(를) 다시 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>X 오프셋</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Y 오프셋</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>라벨 속성</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>굴절률</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>스페큘러</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>라벨 불러오기</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>%1을(를) 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>아직 배치되지 않음: 이 라벨은 부품에 배치하기 전까지 어디에도 표시되지 않습니다. 이 표시를 클릭하거나 &apos;위치&apos;를 누른 다음 뷰에서 부품을 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Lumetra 재질 새로 고침</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>재질 업데이트 검색 중</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>재질 %2개 중 %1개 업데이트 중</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>호환되지 않는 재질 파일이 있습니다. 라이브러리 가져오기 옵션으로 이 파일을 Lumetra %1 형식으로 변환하십시오.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>앞으로 이 메시지 무시</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동 실패</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>다음 파일을 %1(으)로 이동하지 못했습니다:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>폴더와 파일의 쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>재질을 복제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>폴더 %1은(는) 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>다음 재질 파일을 쓸 수 없습니다:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>파일을 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>유효한 재질 파일이 아닙니다: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1에 재질 정의가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>%1에 새 폴더를 만들지 못했습니다.
쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>쓰기용으로 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Lumetra 재질 내보내기</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Lumetra 재질 패키지 (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>구성 파일 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>항목 내보내는 중..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>재질: %1, 텍스처: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>텍스처를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>다음 파일은 파일 이름이 같아 패키지에서 하나씩만 가져올 수 있습니다:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>패키지 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Lumetra 재질 가져오기</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>모든 파일 (*.vmq *.mtl);;Lumetra 재질 패키지 (*.vmq);;Lumetra 2 재질 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 가져오는 중</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>번들에서 Configuration.xml을 찾을 수 없습니다. 중단합니다!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Lumetra 재질 번들 가져오기</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Lumetra 재질 번들 가져오는 중</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>항목 가져오는 중..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>잘못된 번들입니다. 중단합니다!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>파일 %1 이름 바꾸기</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>다음 파일은 패키지에 이름이 있지만 가져올 수 없습니다:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>절차적 텍스처</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>텍스처 맵</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>화강암</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>가죽</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>대리석</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>노이즈(텍스처)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>노이즈(프랙탈)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>나무</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>매핑 도구</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>텍스처 유형:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>텍스처 다시 불러오기</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>새 텍스처 불러오기</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>텍스처 삭제</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>반전 색상</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>불투명도 모드</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>평면 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>평면 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>평면 Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>UV 좌표</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>박스 맵</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>구면</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>원통</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>MatCap</source>
        <translation>MatCap</translation>
    </message>
    <message>
        <source>MatCap + VCol</source>
        <translation>MatCap + VCol</translation>
    </message>
    <message>
        <source>MatCap * Tex</source>
        <translation>MatCap * Tex</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>X 오프셋</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Y 오프셋</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>범프 높이</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>노멀 맵</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>색상 조정기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>파일 찾기</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>IES 파일</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Lumetra 재질 템플릿</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>템플릿 추가 - 자동</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>부품</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>템플릿 추가 - 수동</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>장면에</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>선택 항목에</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>라이브러리에서 재질을 끌어다 놓아 새 재질을 지정하십시오</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>재질 템플릿</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>재질 템플릿 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>원본 유형:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>템플릿 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>재질 템플릿 %1을(를) 만들지 못했습니다.
재질 템플릿 폴더를 설정하십시오.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>재질 템플릿 %1을(를) 만들지 못했습니다.
%2의 쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>재질 템플릿 복제</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>현재 재질 템플릿을 복제하지 못했습니다.
재질 템플릿 폴더의 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>원래 재질</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>새 재질</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>%1을(를) 삭제하시겠습니까</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>읽기 전용 재질 템플릿은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>%1의 일부 파일을 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>재질 템플릿 이름 바꾸기</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>재질 템플릿 이름을 %1에서 %2(으)로 바꾸지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>재질 템플릿 가져오기</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>이미 있는 템플릿입니다.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>기존 템플릿의 이름을 바꾸시겠습니까, 아니면 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>템플릿 이름 바꾸기</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>재질 템플릿의 이름을 바꾸십시오</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>재질 템플릿 내보내기</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>내보낼 재질 템플릿을 선택하십시오.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>재질 템플릿 내보내기</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>재질 템플릿 패키지 %1을(를) 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1에 유효한 재질 템플릿이 없습니다</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>템플릿 파일을 불러오는 중 오류: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>환경 설정에서 재질 템플릿용 유효한 폴더를 설정하십시오.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>재질 템플릿 폴더에 새 폴더를 만들 수 없습니다.
%1의 쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>%1에 쓰지 못했습니다.
권한을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>새 재질</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>항목 삭제</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>장면 정보</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>유효한 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>파일 %1이(가) 이미 있습니다. 다른 이름을 사용하십시오.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>파일 %1의 이름을 %2(으)로 바꿀 수 없습니다.
권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>부품:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>삼각형:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>바닥면에 맞추기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>축:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Shift+왼쪽 버튼 끌기로 15도 단위 회전</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>%1 이상</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>%1 이하</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1부터 %2까지</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>재질:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>모델 세트</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>둥근 모서리 / 실험적</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>최소 모서리 각도</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>재질 연결</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>재질 연결 해제</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>새 렌더 레이어 추가</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>렌더 레이어에서 제거</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>렌더 레이어 이름 바꾸기</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>렌더 레이어</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>새 모델 세트 추가</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>모델 세트에서 제거</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>모델 세트 이름 바꾸기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>원본 파일: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>재질로 개체 연결: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>개체의 유효한 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>레이어 %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>렌더 레이어 추가</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>렌더 레이어 이름</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>렌더 레이어 %1이(가) 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>모델 세트 추가</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>모델 세트 이름</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ombrel 색상 조정기</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>정반사 근처</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>측면</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>설정 대화 상자 제공</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>HDR 이미지 편집</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>하이라이트 추가</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>프로그램 메뉴에 메뉴 항목 추가</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>라이브러리 창 렌더링 탭 항목의 상황에 맞는 메뉴에 메뉴 항목 추가</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>카메라 조작용 프록시 제공</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>URI로 모델 가져오기</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>장면 저장 후 작업 수행</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>패키지 저장 후 작업 수행</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>자동 로드</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>창 있음</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>장면에 연결됨</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>일반 플러그인</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>환경 플러그인</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>데이터 통합 플러그인</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>카메라 입력 장치 플러그인</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>지정되지 않음</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>버전이 일치하지 않습니다. 플러그인 %1을(를) 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1은(는) Lumetra를 다음에 시작할 때 사용하도록 설정됩니다.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1은(는) Lumetra를 다음에 시작할 때 사용 중지됩니다.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>플러그인을 플러그인 디렉터리로 복사할 수 없습니다! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>플러그인 디렉터리를 만들 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>32비트 플러그인 디렉터리를 만들 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>64비트 플러그인 디렉터리를 만들 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>설치된 플러그인이 없습니다.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>로드됨</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>언로드됨</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>동영상 저장</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>렌더러가 프레임 %1의 이미지를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>남은 시간 계산 중</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>동영상 파일 생성 중</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>프레임을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>동영상 인코더 %1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>동영상 인코더가 %1초 넘게 걸렸습니다.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>동영상 인코더 실패:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>실시간 네트워크 세션 중에는 미리 보기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>미리 보기를 만들 수 없습니다: 렌더러나 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>미리 보기 프레임 렌더링 중</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>동영상 저장 위치</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>저장할 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>동영상을 %1(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>애니메이션을 저장하지 않고 미리 보기 창을 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>재질 구 렌더링 중</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>재질 이름 바꾸기</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>재질 이름 저장</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>재질 이름을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>재질 복사</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>선택한 미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>모든 미리 보기 렌더링</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>재질 연결</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>재질이 적용된 부품 선택</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>라이브러리에 저장</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>장면 트리</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>환경 및 배경</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>압축된 단일 파일 크기: %1
전체 파일의 예상 출력 크기: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>이미지 품질 미리 보기</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Lumetra 네트워크 대기열 연결</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Lumetra 네트워크 대기열에 연결하지 못했습니다.
대기열이 설치되어 실행 중인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Lumetra 네트워크 대기열에 연결 중</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Lumetra 네트워크 대기열로 작업 보내는 중</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Lumetra 대기열 연결 확인 중</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Lumetra 네트워크 대기열로 작업을 보낼 수 없습니다.
대기열이 네트워크 마스터에 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Lumetra 네트워크 대기열에 연결할 수 없습니다.
대기열이 네트워크 마스터에 연결되어 있는지 확인하십시오.
대기열 버전이 %1보다 최신인지도 확인하십시오</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Lumetra 네트워크 대기열로 작업을 보내지 못했습니다.
대기열이 설치되어 실행 중인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Lumetra 네트워크 대기열에 연결할 수 없습니다.
대기열을 시작하고 다시 연결합니다.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Lumetra 네트워크 대기열에 다시 연결</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Lumetra 네트워크 대기열과 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>제한 시간 30초 안에 끝나지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>실시간 네트워크 렌더링 클러스터 관리</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>새 클러스터</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>클러스터 제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>클러스터 저장</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>클러스터:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>클러스터 이름 입력</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>클러스터 이름:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>클러스터 이름 오류</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>클러스터 이름을 입력하지 않았습니다</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>사용할 수 없는 문자를 입력했습니다. 다음 문자와 공백은 사용하지 마십시오: %1</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>이미 있는 클러스터입니다. 고유한 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>클러스터 선택</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>선택한 클러스터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>클릭하여 카메라 주시점 선택</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>클릭하여 피사계 심도 초점 선택</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>클릭하여 라벨 배치</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>클릭하여 텍스처 배치</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+클릭으로 하이라이트 추가, 끌어서 배치</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>클릭하고 끌어서 디퓨즈 하이라이트 배치(새로 만들려면 Ctrl+클릭)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>클릭하여 도우미 개체 선택</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>표시 여부</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>부품 삭제</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>재질 선택</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>재질 연결 해제</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>라이브러리에 재질 추가</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>재질이 적용된 부품 선택</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>선택한 재질 적용</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>재질 사본 적용</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>부품 이동</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>모델 이동</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>선택 항목 이동</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>선택 항목 숨기기</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>부품 숨기기</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>장면 트리에서 부품 표시</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>이것만 표시</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>부품 숨기기 취소</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>모든 부품 표시</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>주시</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>개체 중심 주시</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>개체 중앙에 맞추기</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>연결하여 가져오기</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>프레임 동기화</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>자동 부하 분산</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>영역 표시</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>부하 분산</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>실시간 네트워크 진단</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>프레임 번호</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Y 시작</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Y 끝</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS: %1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>진단 사용</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>실시간 네트워크 렌더링</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>네트워크 클러스터:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>클러스터 선택</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>클러스터를 선택하십시오</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>장면 생성 중</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>슬레이브로 작업 보내는 중</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>실시간 네트워크를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>실시간 네트워크 렌더링 장면 불러오는 중</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>반환된 클러스터가 없습니다. 대기열에서 클러스터를 구성하십시오</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1(코어 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>실시간 네트워크 렌더링 슬레이브 연결 중</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>포트 %1에서 수신할 수 없습니다</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>RT 세션 실행 중</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>세션 중지</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>실시간 네트워크 세션 종료됨</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>대기열과 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>네트워크 대기열에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>환경 지정</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>백플레이트 설정</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>LumetraVR 미리 보기</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>삼각형:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>초점 거리:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>알파 포함(투명도)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>동영상 출력</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>프레임 출력</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>시간 범위</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>작업 영역</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>프레임 범위</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Quicktime (MPEG4)</source>
        <translation>Quicktime (MPEG4)</translation>
    </message>
    <message>
        <source>Quicktime</source>
        <translation>Quicktime</translation>
    </message>
    <message>
        <source>AVI (MPEG4)</source>
        <translation>AVI (MPEG4)</translation>
    </message>
    <message>
        <source>AVI (uncompressed)</source>
        <translation>AVI(비압축)</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash Video</translation>
    </message>
</context>
<context>
    <name>LumRenderContext</name>
    <message>
        <source>Lumetra Startup Error</source>
        <translation>Lumetra 시작 오류</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Lumetra를 초기화할 수 없습니다.
시작 파일 startup.zsn이 없거나 읽을 수 없습니다.
이 문제를 해결하려면 Lumetra를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Lumetra를 시작할 수 없습니다(이미 설치되어 있습니까?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Lumetra를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Lumetra를 초기화하지 못했습니다. 렌더러 버전이 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra에는 SSE2 명령어 세트 이상을 지원하는 CPU가 필요합니다. 이 컴퓨터에서는 Lumetra를 실행할 수 없습니다. 문의 사항은 %1(으)로 Orvane에 연락하십시오</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Lumetra API를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1이(가) 손상되어 잘못된 데이터가 있습니다. 대신 빈 장면을 불러옵니다.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>지원되지 않는 버전입니다. 이 파일을 열려면 최신 릴리스의 Lumetra가 필요합니다.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Lumetra를 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>장면의 출력 폴더 %1이(가) 이 컴퓨터에 없습니다. 대신 %2을(를) 제공합니다.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>텍스처 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>텍스처 %1을(를) 찾을 수 없습니다. 대신 같은 이름의 %2을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>백플레이트 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>백플레이트 %1을(를) 찾을 수 없습니다. 대신 같은 이름의 %2을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>환경 이미지 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>환경 이미지 %1을(를) 찾을 수 없습니다. 대신 같은 이름의 %2을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>라벨 그림 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>라벨 그림 %1을(를) 찾을 수 없습니다. 대신 같은 이름의 %2을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>범프 맵 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>범프 맵 %1을(를) 찾을 수 없습니다. 대신 같은 이름의 %2을(를) 사용합니다.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>렌더링 옵션</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>네트워크 대기열이 오프라인 상태가 되었습니다</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>최대 시간 품질 설정은 네트워크 렌더링에 사용할 수 없습니다.
다른 품질 모드를 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>대기열 처리(&amp;P)</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>품질 설정 변경</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>최대 시간 품질 설정은 네트워크 렌더링에서 지원되지 않습니다.
&quot;네트워크로 보내기&quot; 렌더링 모드를 사용하기 전에 품질 탭에서 변경하십시오.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>백그라운드에서 렌더링</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>대기열에 추가</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>네트워크로 보내기</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1이(가) 이미 있습니다.
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>동영상을 인코딩할 때는 프레임에 EXR 또는 TIFF 32를 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>동영상 인코딩, 프레임 생성 또는 둘 다를 선택해야 합니다!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>LumetraVR의 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>LumetraVR 이름 &quot;%1&quot;은(는) 파일 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>가로 각도 차이가 360.0도보다 큽니다.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>세로 각도 차이가 360.0도보다 큽니다.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>출력 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>&quot;%1?&quot;에 출력 폴더를 만드시겠습니까</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>출력 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>동영상 출력 폴더를 만들 수 없습니다: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>동영상을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>디렉터리 열기</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>렌더링을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>첫 픽셀 전에 렌더링이 중지되어 이미지가 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>대기열을 업데이트하지 못했습니다.
다음 위치에 쓰기 권한이 있는지 확인하십시오
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>대기열에 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>대기열에 추가했습니다</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>백그라운드에서 렌더링 중입니다. 뷰는 일시 정지된 상태로 유지됩니다. Shift+P로 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>프레임을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>LumetraVR 뷰어를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>네트워크 렌더링을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>네트워크 대기열 결과를 저장한 위치: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>네트워크 작업 %1이(가) 실패했습니다: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>네트워크 작업 %1이(가) 실패했습니다: %2. 그전에 렌더링한 프레임은 %3에 있습니다</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>알파 포함(투명도)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>이미지 출력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>인쇄 크기</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 해상도 %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>정지 이미지</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>렌더링 모드</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>대기열에 추가</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>네트워크로 보내기</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>장면에 애니메이션이 없습니다. 애니메이션 마법사나 장면 트리의 오른쪽 클릭 메뉴에서 애니메이션을 지정하십시오</translation>
    </message>
</context>
<context>
    <name>LumRenderMovieDialog</name>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Encoding video file..</source>
        <translation>동영상 파일 인코딩 중..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>애니메이션 동영상 파일을 만들 수 없습니다! 인코더가 비정상 종료되었습니다.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>애니메이션 동영상 파일을 만들 수 없습니다! 오류 코드 %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>동영상 인코더 %1을(를) 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>네트워크 대기열 열기</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>네트워크 대기열 위치 설정</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>네트워크 렌더링</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>상태: 찾을 수 없음</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>상태: 연결됨</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>상태: 설치됨</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Lumetra 네트워크 대기열 찾기</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>파일 이름 오류</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>네트워크 렌더링 대기열 응용 프로그램을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>깊이 패스</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>지오메트리 노멀 패스</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>클라운 패스</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>렌더 레이어</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>패스는 정지 이미지 옆에, 그리고 프레임을 보관하는 애니메이션의 모든 프레임 옆에 기록됩니다. &quot;프레임 출력&quot;이 없는 동영상에는 패스가 기록되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>프레임당</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>샘플 수</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>광선 반사 횟수</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>안티앨리어싱</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>전역 조명</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>피사계 심도</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>커스틱</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>픽셀 블러</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>선명한 그림자</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>더 선명한 텍스처 필터링</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>전역 조명 캐시</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>최대 시간</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>최대 샘플 수</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>고급 제어</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>프레임당 샘플 수</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>렌더링 대기열</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>렌더링 대기열 처리 중지</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>완료된 작업: %v / %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>작업 추가</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>네트워크로 보내기</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>호환되지 않는 모드</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>작업 &quot;%1&quot;은(는) 최대 시간 모드이므로 네트워크 렌더링으로 보낼 수 없습니다. 최대 시간 모드는 로컬에서만 렌더링할 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>대기열에 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>대기열을 업데이트하지 못했습니다.
다음 위치에 쓰기 권한이 있는지 확인하십시오
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>대기열 읽기 오류</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>대기열 파일을 읽지 못했습니다.
대기열이 초기화됩니다.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>대기열 초기화 오류</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>대기열을 초기화하지 못했습니다.
파일 %1을(를) 직접 삭제하십시오</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>마지막 수정: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>선택한 작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>파일을 삭제하지 못했습니다.
다음 위치에 쓰기 권한이 있는지 확인하십시오
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>대기열 작업 %1이(가) 실패했습니다. 작업은 대기열에 남아 있습니다</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>대기열 결과를 저장한 위치: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>대기열 VR FTP 배포 성공</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>대기열 VR FTP 배포 실패</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>대기열 작업 %2에 대해 %1을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>렌더링 대기열 취소</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>렌더링 대기열 처리를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>렌더링 대기열 완료. 저장된 결과: %1 / %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>대기열 결과를 저장한 위치: %1 (렌더링 영역 %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>렌더링 대기열 완료. 저장된 결과: %1 / %2. 렌더링 영역만 렌더링함: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>영역 렌더링</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>영역 위치:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>위쪽:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>중심을 선택하지 않음: 모든 모델이 뷰가 바라보는 점을 중심으로 회전합니다.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>회전 제어</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>부드러움 제어</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>애니메이션 프레임</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>시간 범위:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>작업 영역</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>애니메이션 반복</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>가로 프레임</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>세로 프레임</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>렌더링할 이미지 수</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>가로 각도 간격</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>세로 각도 간격</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>결과 FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>각도 제어</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 출력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Alpha channel</source>
        <translation>알파 채널</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>이미지 품질</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>iBooks 위젯 만들기</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>iBooks Author에서 사용할 iBooks 위젯 만들기</translation>
    </message>
    <message>
        <source>iPad Retina</source>
        <translation>iPad Retina</translation>
    </message>
    <message>
        <source>iPad &amp; iPad Mini</source>
        <translation>iPad &amp; iPad Mini</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>브라우저 너비에 맞게 축소</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>브라우저 너비가 너무 작아지면 VR을 맞게 축소합니다.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>크기 조정 GUI 버튼 추가</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>재생 GUI 버튼 추가</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>두 번 클릭으로 전체 화면 모드 허용</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>로딩 화면 표시</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>최대 이미지 크기: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Div 이름</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>회전 감쇠</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>마우스 감도</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>최대 확대 비율(%)</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>FTP 배포</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>원격 루트</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>익명 로그인</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>배포 전 확인</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>VR 렌더링 후 배포를 확인합니다.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>삽입용 HTML 코드 생성</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>ZSN 파일에 FTP 설정 포함</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>설정을 포함하면 ZSN 파일마다 별도의 설정을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>로딩 아이콘 선택</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>이미지 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>미리 보기 이미지를 렌더링하지 못했습니다.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>이 옵션을 사용하려면 애니메이션을 만드십시오.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>설정 포함</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>FTP 설정은 장면 파일에 저장되며, 파일을 여는 누구나 읽을 수 있습니다.
모델마다 별도의 배포 설정을 간편하게 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>잘못된 설정</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>올바른 호스트, 사용자 이름, 암호를 입력하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 대상: %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>가로 시작 각도</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>가로 끝 각도</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>세로 시작 각도</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>세로 끝 각도</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>정지 이미지와 애니메이션은 이 크기를 함께 씁니다. VR 세트는 자체 크기를 가집니다.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>리비전 관리자</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>리비전 목록</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>리비전 미리 보기</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>이전 리비전 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>선택한 버전으로 되돌리기</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>리비전 %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>최신 리비전</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>리비전</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>되돌릴 리비전을 선택하십시오.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>이전 리비전을 모두 삭제하고 최신 리비전만 유지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>광택</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>색상 이름</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>색상 그룹 선택</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>색상 그룹을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>색상 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>색상 그룹을 선택하십시오:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>색상 이름:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>스케일:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>LumSceneModel</name>
    <message>
        <source>mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra 지오메트리 변환 중</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>자유 카메라</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>부품 선택</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>부품 이름으로 필터링</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>재질 이름으로 필터링</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>턴테이블 추가</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>이동 추가</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>회전 추가</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>하위 그룹 추가</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>애니메이션 붙여넣기</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>연결된 애니메이션 붙여넣기</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>재질 편집</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>재질 복사</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>재질 붙여넣기</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>재질 연결</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>재질 연결 해제</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>재질 유형 변경</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>표시 여부</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>모든 부품 표시</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>이것만 표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>숨기기 해제</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>주시</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>그룹에 추가</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>활성 카메라로 설정</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>궤도 추가</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>기울기 추가</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>줌 추가</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>카메라 편집 종료</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>카메라 편집</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>애니메이션 복사</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>애니메이션 연결 해제</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>줌 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>노드에 애니메이션을 붙여넣지 못했습니다.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>재질 유형 선택</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>부품을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>부품을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>부품을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>부품을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>애니메이션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>애니메이션을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>카메라를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>카메라를 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>선택한 노드를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>새 그룹 이름 입력</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>턴테이블 %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>이동 %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>회전 %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR 개체 %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR 카메라 %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>궤도 %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>기울기 %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>LumetraVR 개체</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>LumetraVR 카메라</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>카메라 잠금 해제</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>카메라 잠금</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>필터:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>선택 항목에 템플릿 적용</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>재질 템플릿을 적용할 모델 또는 부품 선택</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>부품</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>장면 계층 변경</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>장면 계층을 변경하려고 합니다.
지오메트리 업데이트와 라이브 링크가 끊어집니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시 안 함</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot;의 이름은 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>광선 반사 횟수</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>간접 반사 횟수</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>그림자 품질</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>블룸 강도</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>블룸 반경</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>비네팅 강도</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>화면 비율 잠금</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>해상도 잠금</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>자체 그림자</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>전역 조명</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>바닥면 조명</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>집중 커스틱</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>조정</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>%1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1이(가) 상태 %2(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>이 컴퓨터에서 웹 페이지를 표시할 프로그램을 찾을 수 없습니다. 웹 브라우저에서 페이지를 직접 여십시오.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>이 컴퓨터에서 폴더를 표시할 프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>이 컴퓨터에서 이 종류의 파일을 열 프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>이 컴퓨터의 웹 브라우저가 페이지를 표시하지 못했습니다. 웹 브라우저에서 페이지를 직접 여십시오.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>이 컴퓨터에서 폴더를 표시하는 프로그램이 폴더를 표시하지 못했습니다.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>이 컴퓨터에서 이 종류의 파일을 여는 프로그램이 파일을 열지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>초기화 중...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>입체 렌더링</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Lumetra 입체 설정</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>눈 사이 거리</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>입체 모드 사용</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Lumetra 다시 시작</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>입체 렌더링을 사용하려면 Lumetra를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>색온도</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>불러온
텍스처
없음</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>새 텍스처 불러오기</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>텍스처 삭제</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>텍스처 다시 불러오기</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>색상과 혼합:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>텍스처 표시</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>텍스처:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>매핑 도구</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>&quot;%1&quot;은(는) 시간이 아닙니다. 분.초.밀리초 형식으로 입력하십시오(예: 01.30.500). 분과 초는 59까지입니다.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>루트 타임라인</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>시작: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>끝: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>지속 시간: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>타임라인 설정</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>프레임당 최대 초</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>프레임당 최대 샘플 수</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>타임라인 단위</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>미리 보기 설정</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>1에서 120 사이의 프레임 속도를 입력하십시오.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>60보다 높은 FPS를 선택했습니다.
계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>하위 폴더 추가</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>세로 막대와 슬래시, 백슬래시는 사용할 수 없으므로 이름이 &quot;%1&quot;(으)로 바뀝니다.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>이 이름을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>폴더 만들기 또는 폴더에 추가</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>폴더 이름 입력:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>새 폴더 이름 입력:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>같은 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>프레임 %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>시작: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>끝: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>되감기</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>타임라인 설정</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>애니메이션 마법사</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>애니메이션 미리 보기</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>적용된 애니메이션이 없습니다.
이 기능을 사용하려면 애니메이션을 만들거나 활성화하십시오.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>이동 도구</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>바닥면에 맞추기</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>설정 변경</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>새 환경</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>새 백플레이트</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>카메라 변경</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>노드 삭제</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>노드 삭제 취소</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>노드 숨기기</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>노드 표시</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>재질 변경</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>재질 지정</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>재질 연결</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>모델 이동</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>부품 이동</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>선택 항목 이동</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>바닥면에 맞추기</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>애니메이션 이동</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>애니메이션 늘이기</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>하위 폴더 추가</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>애니메이션 정렬</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>애니메이션 복제</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>애니메이션 반전</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>렌더 레이어 변경</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>환경 변환</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>애니메이션 추가</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>애니메이션 붙여넣기</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>애니메이션 변경</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>피사계 심도</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>장면 트리 재구성</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>지금 FTP로 배포하시겠습니까?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>iframe 태그</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>다음 iframe HTML 태그를 사용하여 VR 렌더링을 사이트에 삽입하십시오. iframe 값을 수정하여 VR의 원본 위치를 바로잡거나 너비와 높이를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>FTP 설정 테스트 중</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>VR FTP 배포</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>%1에서 데이터 디렉터리를 찾을 수 없습니다!

배포를 중단합니다..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>인덱스 만드는 중..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>인덱스 후처리 중..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>설정이 유효하며 정상 작동합니다!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>인증됨..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>인증 중..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>서버에 연결 중..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>전송 시작 중..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>설정이 유효하지 않습니다..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

배포를 중단합니다..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>파일 %2개 중 %1개 전송됨
%4 중 %3 @ %7/s
%5 경과, 남은 시간 %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>%1 만에 전송 완료(총 %2)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>FTP 설정에 줄 바꿈이 있습니다</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>파일 이름 %1에 줄 바꿈이 있습니다</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>iBooks 위젯 사용법</translation>
    </message>
    <message>
        <source>The iBooks widget has been created. Find it here:
%1

To use it, open iBooks Author and create a new book. Find your file and drag
it to the book. Another approach is to click menu &quot;Insert&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. This creates a widget on the current page. Show the Inspector
(click menu &quot;View&quot; -&gt; &quot;Show Inspector&quot;), select &quot;Widget inspector&quot; and
choose the widget.

Viewing on an iPad can be done by clicking the &quot;Preview&quot; button while an
iPad is connected to the computer. Another way is to export the iBook to a
file and transfer it using iTunes.</source>
        <translation>iBooks 위젯을 만들었습니다. 위치:
%1

사용하려면 iBooks Author를 열고 새 책을 만드십시오. 파일을 찾아
책으로 끌어 놓으십시오. 또는 &quot;삽입&quot; -&gt; &quot;위젯&quot;
-&gt; &quot;HTML&quot; 메뉴를 클릭하면 현재 페이지에 위젯이 만들어집니다. 속성 보기를 표시하고
(&quot;보기&quot; -&gt; &quot;속성 보기 표시&quot; 메뉴 클릭) &quot;위젯 속성&quot;을 선택한 다음
위젯을 선택하십시오.

iPad에서 보려면 iPad를 컴퓨터에 연결한 상태에서
&quot;미리 보기&quot; 버튼을 클릭하십시오. 또는 iBook을 파일로
내보낸 다음 iTunes로 전송하십시오.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>다음에 이 메시지 표시 안 함</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>모든 모델이 환경의 수직축을 중심으로 회전합니다.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>모든 모델이 공통 중심을 기준으로 함께 회전합니다.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>모든 모델이 아래에서 선택한 부품을 중심으로 함께 회전합니다.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>렌더링 옵션</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>LumetraVR 중심으로 사용할 개체를 선택하십시오.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>LumetraVR 마법사</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>지금 렌더링</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>이름을 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>애니메이션 반복</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>전체 길이</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>작업 영역</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>시간 범위:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>결과 FPS:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>지속 시간:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>LumetraVR 애니메이션</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>거리(돌리)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>방위각(궤도)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>기울기(고도)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>원근</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>2분할</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>3분할</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>4분할</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>LumetraVR 초기 뷰 선택</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>각도 제어</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>부드러움 제어</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>가로 프레임</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>세로 프레임</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>렌더링할 이미지 수</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>가로 각도 간격</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>세로 각도 간격</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>LumetraVR 부드러움 설정</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>카메라의 기울기 각도가 선택한 세로 각도 범위에 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>기울기 각도는 %1이지만 세로 각도 범위는 %2에서 %3 사이입니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>카메라의 방위각이 선택한 가로 각도 범위에 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>방위각은 %1이지만 가로 각도 범위는 %2에서 %3 사이입니다.
계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>LumetraVR 회전 중심 선택</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>‘지금 렌더링’은 이 프로그램의 렌더링 창에서 세트를 렌더링합니다. 백그라운드나 대기열에서 렌더링하려면 ‘렌더링 옵션’을 사용하세요.</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>그 후 뷰는 세트를 렌더링한 위치에 그대로 남으므로, 그때 저장한 장면은 같은 세트를 렌더링합니다. ‘취소’를 누르면 원래 뷰로 돌아갑니다.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 출력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>로딩 아이콘</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>최대 이미지 크기: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>LumetraVR 출력 설정</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>선택 안 함</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>로딩 아이콘 선택</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>이미지 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>턴테이블</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>구면</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>반구면</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>텀블</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>어떤 유형의 LumetraVR을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>LumetraVR 모드 선택</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>이 옵션을 사용하려면 애니메이션을 만드십시오.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumetra %1에 오신 것을 환영합니다&lt;/h3&gt;&lt;p&gt;도구 모음에서 &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt;을(를) 클릭하여 모델을 가져오는 것으로 시작하십시오.&lt;/p&gt;&lt;p&gt;또는 파일-&gt;열기에서 프로젝트(.zsn)를 여십시오&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>이 대화 상자를 다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>%1 카메라 편집 중</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>금속 광택</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>클리어 코트 광택</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>부품 병합 중</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>지오메트리 준비 중</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra 지오메트리 변환 중</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>지오메트리 처리 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>%1에 새 폴더를 만들지 못했습니다.
쓰기 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>재질 템플릿</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>재질 템플릿 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>애니메이션 출력 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>FFMPEG 실행 파일 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>%1에서 처리할 프레임을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다! 오류 코드 %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>기본 로딩 아이콘</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>잘못된 VR 이름 &quot;%1&quot;입니다.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1이(가) 이미 있습니다.
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>VR 출력을 %1에 쓰지 못했습니다. 프레임은 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>파일 전송 라이브러리를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>호스트 %1에서 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>iBooks 위젯 바꾸기</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>iBooks 위젯을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>파일 복사 중..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>VR 만드는 중..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>지오메트리 확인 중</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>LumetraVR 세트가 첫 이미지 전에 중지되어 남은 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>LumetraVR 세트가 중지되어 뷰어가 만들어지지 않았습니다. 지금까지 렌더링된 이미지(%2개 중 %1개)는 %3에 있습니다.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>네트워크에 사용할 수 있는 슬레이브가 더 이상 없어 종료합니다.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>모든 슬레이브가 장면을 불러오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>파일이 이미 있습니다. 추출할 새 위치를 선택하십시오.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>패키지 %1을(를) 거부했습니다. %2MB가 %3MB로 풀리게 되는데, 이런 크기를 내세우는 것은 손상되었거나 악의적인 패키지뿐입니다.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>패키지 %1을(를) 거부했습니다. 풀면 %2MB가 되지만 %3의 여유 공간은 %4MB뿐입니다.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Lumetra %1 가져오기 오류</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>알 수 없는 파일 형식</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>새 스레드를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>%1에서 데이터를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>파일 %1의 ZSN 버전은 지원되지 않습니다. 최신 버전의 Lumetra가 필요합니다.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1은(는) 유효한 ZSN 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>알 수 없는 오류입니까?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Alias가 설치되어 있고 Alias 실행 파일 경로가 PATH 환경 변수에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Lumetra를 다시 설치하거나 %1에 문의하십시오.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>가져오기 도구(%1)를 시작할 수 없습니다(오류 코드 %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Maya 2011, 2012 또는 2013 설치를 찾을 수 없습니다.
Maya를 설치하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>이 파일을 가져오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>가져오기 도구를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>지오메트리를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>Rhino에서 저장하기 전에 View/Shaded를 선택하십시오.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>모델링 프로그램에서 폴리곤 데이터를 내보내야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1에 3D 지오메트리가 없습니다.
%2
추가 도움이 필요하면 %3에 문의하십시오</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>%1을(를) 읽지 못했습니다</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>%1 파일은 가져올 수 없습니다: Lumetra에 해당 가져오기 도구가 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>파일이 손상되었습니다: 읽는 도중 가져오기 도구가 중지되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>파일이 손상되었을 수 있습니다: 가져오기 도구가 %n분이 지나도 읽기를 끝내지 못해 종료되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>%n초 안에 연결된 라이브 링크 클라이언트가 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>파일을 읽는 중 오류가 있었으며 일부가 누락되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>%1의 일부 그림이 파일이 지정한 위치에 없습니다:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>라이브 링크가 켜져 있지만 연결을 기다리고 있지 않습니다: 다른 프로그램이 포트 %1을(를) 사용하고 있습니다. 편집 &gt; 환경 설정 &gt; 고급에서 다른 포트를 고른 다음 라이브 링크를 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>라이브 링크가 켜져 있지만 연결을 기다리고 있지 않습니다: 포트 %1은(는) 시스템만 열 수 있습니다. 편집 &gt; 환경 설정 &gt; 고급에서 1023보다 큰 포트를 고른 다음 라이브 링크를 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>라이브 링크가 켜져 있지만 연결을 기다리고 있지 않습니다: 포트 %1을(를) 열 수 없습니다(%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>라이브 링크 클라이언트가 자신을 식별하지 않았습니다</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>라이브 링크 장면에 %1단계보다 깊이 중첩된 그룹이 있습니다</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>링크 요청 버전이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>렌더링 중</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>코어 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>지금 렌더링을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>저장 후 중지</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
</TS>
